#pragma once
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Prototype.h"

namespace wopple {

class Component;

// What content may set on a component. Each type declares its editor fields once, in
// `static void DeclareFields(FieldList<T>&)`; loading, checking and copying all use that list.
enum class FieldKind { Float, Int, Bool, String, Vec2, Vec3, Color, Object, Component, Asset, Template, Record, Key };
const char* FieldKindName(FieldKind kind);

// One value as content gives it, already checked against its field's kind.
struct FieldInput {
  float number = 0;
  int integer = 0;
  bool flag = false;
  std::string text;  // strings, and paths of object and component references
  Vec4 vector{0};    // Vec2, Vec3 and Color
  std::shared_ptr<void> asset;
  const Prototype* prototype = nullptr;
  std::vector<FieldInput> items;  // arrays, and the members a record gives
  size_t member = 0;              // a record's member: its place among the record's members
};

struct FieldDecl {
  std::string name;
  FieldKind kind = FieldKind::Float;
  bool array = false;
  std::string componentType;  // Component: the registered name the referenced object must carry
  // Component: the type itself, so a type registered after this field's owner is still named right
  const std::type_info* componentTypeInfo = nullptr;
  std::string assetKind;      // Asset: "sprite", "sound", ...
  std::vector<std::string> choices;  // String: when not empty, the only names content may give
  size_t minItems = 0;               // array: the fewest items content may give
  // Array: the most items content may give (Exactly sets both ends: a per-ball table has 46).
  size_t maxItems = static_cast<size_t>(-1);
  bool required = false;             // content must set it: the object does nothing useful without it
  std::function<void(Component&, const FieldInput&, const InstanceContext&)> set;
  // Record: a JSON object of these members (each one optional), and the rule over which of them
  // content gave: an empty answer when the record is whole, else what is wrong with it.
  std::vector<FieldDecl> members;
  std::function<std::string(const std::vector<std::string>& given)> checkMembers;
  // A record's member: stores its value in the record being built.
  std::function<void(void*, const FieldInput&, const InstanceContext&)> setMember;
};

// Registered name of a component type, for references that require one (filled by the registry).
std::string RegisteredNameOf(const std::type_info& type);

// What a component counts on besides its fields; the content check refuses content without it,
// so the code can use it unchecked.
struct ComponentNeeds {
  // Managers (by type, named through the registry) that an object active at the start of the
  // scene must carry, awake before this component: their `Instance()` is then never null.
  std::vector<const std::type_info*> managers;
  // Objects under this one, by path, that the code finds by name (a panel's buttons), each
  // with the component it uses there.
  struct Child {
    std::string path;
    const std::type_info* component = nullptr;
  };
  std::vector<Child> children;
};

template <class V>
struct FieldTraits;
#define WOPPLE_PLAIN_FIELD(Type, Kind, Expr)                                             \
  template <>                                                                            \
  struct FieldTraits<Type> {                                                             \
    static void Describe(FieldDecl& d) { d.kind = FieldKind::Kind; }                     \
    static Type From(const FieldInput& in, const InstanceContext&) { return Expr; }      \
  };
WOPPLE_PLAIN_FIELD(float, Float, in.number)
WOPPLE_PLAIN_FIELD(int, Int, in.integer)
WOPPLE_PLAIN_FIELD(bool, Bool, in.flag)
WOPPLE_PLAIN_FIELD(std::string, String, in.text)
WOPPLE_PLAIN_FIELD(Vec2, Vec2, Vec2(in.vector))
WOPPLE_PLAIN_FIELD(Vec3, Vec3, Vec3(in.vector))
WOPPLE_PLAIN_FIELD(const Prototype*, Template, in.prototype)
#undef WOPPLE_PLAIN_FIELD

template <>
struct FieldTraits<Color> {
  static void Describe(FieldDecl& d) { d.kind = FieldKind::Color; }
  static Color From(const FieldInput& in, const InstanceContext&) {
    return Color{in.vector.x, in.vector.y, in.vector.z, in.vector.w};
  }
};

// One key of an animation track: [time, [x, y, z]].
struct Keyframe {
  float time = 0;
  Vec3 value{0};
};
template <>
struct FieldTraits<Keyframe> {
  static void Describe(FieldDecl& d) { d.kind = FieldKind::Key; }
  static Keyframe From(const FieldInput& in, const InstanceContext&) { return {in.number, Vec3(in.vector)}; }
};

template <>
struct FieldTraits<ObjectRef> {
  static void Describe(FieldDecl& d) { d.kind = FieldKind::Object; }
  static ObjectRef From(const FieldInput& in, const InstanceContext& ctx) { return ObjectRef(ctx.Resolve(in.text)); }
};

template <class C>
struct FieldTraits<Ref<C>> {
  static void Describe(FieldDecl& d) {
    d.kind = FieldKind::Component;
    d.componentType = RegisteredNameOf(typeid(C));
    d.componentTypeInfo = &typeid(C);
  }
  static Ref<C> From(const FieldInput& in, const InstanceContext& ctx);
};

template <class A>
struct FieldTraits<std::shared_ptr<A>> {
  static void Describe(FieldDecl& d) {
    d.kind = FieldKind::Asset;
    d.assetKind = A::kAssetKind;
  }
  static std::shared_ptr<A> From(const FieldInput& in, const InstanceContext&) {
    return std::static_pointer_cast<A>(in.asset);
  }
};

// An array field's items, each converted like a single value of its kind.
template <class V>
void SetItems(std::vector<V>& v, const FieldInput& in, const InstanceContext& ctx) {
  v.clear();
  for (const FieldInput& item : in.items) v.push_back(FieldTraits<V>::From(item, ctx));
}

// The members of a record type R, declared once in `static void DeclareMembers(MemberList<R>&)`:
// content gives the record as one JSON object, each member checked like a field of its kind.
template <class R>
class MemberList {
 public:
  explicit MemberList(FieldDecl& record) : record_(record) {}
  template <class V>
  MemberList& Add(std::string name, V R::*member) {
    // The content check follows the templates a component names through its own fields only.
    static_assert(!std::is_same_v<V, const Prototype*>, "a record member cannot name a template");
    FieldDecl d;
    d.name = std::move(name);
    FieldTraits<V>::Describe(d);
    d.setMember = [member](void* r, const FieldInput& in, const InstanceContext& ctx) {
      static_cast<R*>(r)->*member = FieldTraits<V>::From(in, ctx);
    };
    record_.members.push_back(std::move(d));
    return *this;
  }
  template <class V>
  MemberList& Add(std::string name, std::vector<V> R::*member) {
    FieldDecl d;
    d.name = std::move(name);
    FieldTraits<V>::Describe(d);
    d.array = true;
    d.setMember = [member](void* r, const FieldInput& in, const InstanceContext& ctx) {
      SetItems(static_cast<R*>(r)->*member, in, ctx);
    };
    record_.members.push_back(std::move(d));
    return *this;
  }
  // Content must give the member added last.
  MemberList& Required() {
    record_.members.back().required = true;
    return *this;
  }
  // The array member added last needs at least n items.
  MemberList& AtLeast(size_t n) {
    record_.members.back().minItems = n;
    return *this;
  }
  // The array member added last needs exactly n items.
  MemberList& Exactly(size_t n) {
    record_.members.back().minItems = record_.members.back().maxItems = n;
    return *this;
  }
  // The string member added last takes only these names.
  MemberList& OneOf(std::vector<std::string> names) {
    record_.members.back().choices = std::move(names);
    return *this;
  }
  // The rule over which members content gave (see FieldDecl::checkMembers).
  MemberList& Check(std::function<std::string(const std::vector<std::string>& given)> rule) {
    record_.checkMembers = std::move(rule);
    return *this;
  }

 private:
  FieldDecl& record_;
};

template <class R>
  requires requires(MemberList<R>& m) { R::DeclareMembers(m); }
struct FieldTraits<R> {
  static void Describe(FieldDecl& d) {
    d.kind = FieldKind::Record;
    MemberList<R> members(d);
    R::DeclareMembers(members);
  }
  // The record's declaration, built once.
  static const FieldDecl& Decl() {
    static const FieldDecl decl = [] {
      FieldDecl d;
      Describe(d);
      return d;
    }();
    return decl;
  }
  static R From(const FieldInput& in, const InstanceContext& ctx) {
    R r{};
    for (const FieldInput& m : in.items) Decl().members[m.member].setMember(&r, m, ctx);
    return r;
  }
};

template <class T>
class FieldList {
 public:
  FieldList(std::vector<FieldDecl>& out, ComponentNeeds& needs) : out_(out), needs_(needs) {}

  template <class V>
  FieldList& Add(std::string name, V T::*member) {
    FieldDecl d;
    d.name = std::move(name);
    FieldTraits<V>::Describe(d);
    d.set = [member](Component& c, const FieldInput& in, const InstanceContext& ctx) {
      static_cast<T&>(c).*member = FieldTraits<V>::From(in, ctx);
    };
    out_.push_back(std::move(d));
    return *this;
  }
  template <class V>
  FieldList& Add(std::string name, std::vector<V> T::*member) {
    FieldDecl d;
    d.name = std::move(name);
    FieldTraits<V>::Describe(d);
    d.array = true;
    d.set = [member](Component& c, const FieldInput& in, const InstanceContext& ctx) {
      SetItems(static_cast<T&>(c).*member, in, ctx);
    };
    out_.push_back(std::move(d));
    return *this;
  }
  // A field kept where `at` says (`at(T&)` gives a V&: the i-th row of a table) instead of in a
  // member of its own, for types that declare their fields from a list.
  template <class V, class At>
  FieldList& AddAt(std::string name, At at) {
    FieldDecl d;
    d.name = std::move(name);
    FieldTraits<V>::Describe(d);
    d.set = [at](Component& c, const FieldInput& in, const InstanceContext& ctx) {
      at(static_cast<T&>(c)) = FieldTraits<V>::From(in, ctx);
    };
    out_.push_back(std::move(d));
    return *this;
  }
  // The array field added last needs at least n items in content.
  FieldList& AtLeast(size_t n) {
    out_.back().minItems = n;
    return *this;
  }
  // The array field added last needs exactly n items in content.
  FieldList& Exactly(size_t n) {
    out_.back().minItems = out_.back().maxItems = n;
    return *this;
  }

  // The string field added last takes only these names.
  FieldList& OneOf(std::vector<std::string> names) {
    out_.back().choices = std::move(names);
    return *this;
  }
  // This component uses the manager M unchecked (M::Instance()): the scene must carry one.
  template <class M>
  FieldList& Needs() {
    needs_.managers.push_back(&typeid(M));
    return *this;
  }
  // This component finds the object at `path` under its own and uses its C.
  template <class C>
  FieldList& NeedsChild(std::string path) {
    needs_.children.push_back({std::move(path), &typeid(C)});
    return *this;
  }
  // Content must set the field added last (a sound channel, the canvas a rule adjusts).
  FieldList& Required() {
    out_.back().required = true;
    return *this;
  }
  // Content must set every field added so far but the ones named (a skin, whose every row is needed).
  FieldList& AllRequired(std::initializer_list<std::string_view> except = {}) {
    for (FieldDecl& d : out_) d.required = std::find(except.begin(), except.end(), d.name) == except.end();
    return *this;
  }

 private:
  std::vector<FieldDecl>& out_;
  ComponentNeeds& needs_;
};

}  // namespace wopple

#include "platform/engine/GameObject.h"

namespace wopple {
template <class C>
Ref<C> FieldTraits<Ref<C>>::From(const FieldInput& in, const InstanceContext& ctx) {
  GameObject* o = ctx.Resolve(in.text);
  return Ref<C>(o ? o->GetComponent<C>() : nullptr);
}
}  // namespace wopple
