#pragma once
#include <cstdint>

namespace wopple {

class World;
class GameObject;

// A handle to a scene object that tells whether the object still exists.
// Objects destroyed during a frame stay reachable until the frame's end, when they are removed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject* object);  // NOLINT: a handle is made from any object pointer
  GameObject* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  GameObject* operator->() const { return Get(); }
  GameObject& operator*() const { return *Get(); }
  bool operator==(const ObjectRef& o) const { return world_ == o.world_ && index_ == o.index_ && generation_ == o.generation_; }

 private:
  World* world_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// A handle to a component of a scene object: empty once its object is gone.
template <class C>
class Ref {
 public:
  Ref() = default;
  Ref(C* component);  // NOLINT
  C* Get() const { return object_ ? component_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  C* operator->() const { return Get(); }
  C& operator*() const { return *Get(); }
  ObjectRef Object() const { return object_; }

 private:
  ObjectRef object_;
  C* component_ = nullptr;
};

}  // namespace wopple
