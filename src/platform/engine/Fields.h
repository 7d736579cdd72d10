#pragma once
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Prototype.h"

namespace wopple {

class Component;

// What content may set on a component. Each type declares its editor fields once, in
// `static void DeclareFields(FieldList<T>&)`; loading, checking and copying all use that list.
enum class FieldKind { Float, Int, Bool, String, Vec2, Vec3, Color, Object, Component, Asset, Template };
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
  std::vector<FieldInput> items;  // arrays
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
  bool required = false;             // content must set it: the object does nothing useful without it
  std::function<void(Component&, const FieldInput&, const InstanceContext&)> set;
};

// Registered name of a component type, for references that require one (filled by the registry).
std::string RegisteredNameOf(const std::type_info& type);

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

template <class T>
class FieldList {
 public:
  explicit FieldList(std::vector<FieldDecl>& out) : out_(out) {}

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
      auto& v = static_cast<T&>(c).*member;
      v.clear();
      for (const FieldInput& item : in.items) v.push_back(FieldTraits<V>::From(item, ctx));
    };
    out_.push_back(std::move(d));
    return *this;
  }
  // The array field added last needs at least n items in content.
  FieldList& AtLeast(size_t n) {
    out_.back().minItems = n;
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
