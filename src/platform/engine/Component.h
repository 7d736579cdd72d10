#pragma once
#include <string>
#include <typeinfo>

namespace wopple {

class GameObject;
class Transform;
class World;

// Anything attached to a scene object. The world calls the life hooks in the order written down
// in docs/architecture.md; components that only hold data or talk to an engine service
// (colliders, images, audio sources) use these and nothing else.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  // A disabled component gets no per-frame calls; enabling and disabling raise OnEnable/OnDisable
  // while its object is active.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 protected:
  Component() = default;
  // Called by a kind's constructor: while a component of it is enabled on an active object, the
  // world keeps it in that kind's list (World::Listed), so drawing finds cameras, lights and
  // renderers without walking the scene.
  template <class T>
  void ListAs() {
    listKind_ = &typeid(T);
  }

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;
  GameObject* owner_ = nullptr;
  const std::type_info* listKind_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable delivered and OnDisable not yet
  bool listed_ = false;        // in its kind's list in the world
  bool behaviour_ = false;     // a Behaviour: the world reaches it without a cast per call
};

}  // namespace wopple
