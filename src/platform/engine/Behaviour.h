#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Collision.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace wopple {

// Game logic attached to a scene object, driven by the frame loop.
class Behaviour : public Component {
 public:
  Behaviour() { behaviour_ = true; }
  // The component as a behaviour, or null; cheaper than a dynamic_cast on every call.
  static Behaviour* Of(Component& c) { return c.behaviour_ ? static_cast<Behaviour*>(&c) : nullptr; }

  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

  // Starts a timed routine owned by this behaviour: it runs at once up to its first wait and
  // ends when the object is deactivated or destroyed. On an inactive object it does not start.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Answers a named screen message ("ActivateGamePlay", true). Called by GameObject::SendMessage.
  bool ReceiveMessage(std::string_view name, bool value);

 protected:
  // Declares a message this behaviour answers.
  template <class T>
  void OnMessage(std::string name, void (T::*handler)(bool)) {
    T* self = static_cast<T*>(this);
    messages_.push_back({std::move(name), [self, handler](bool v) { (self->*handler)(v); }});
  }

 private:
  friend class World;
  bool started_ = false;
  std::vector<std::pair<std::string, std::function<void(bool)>>> messages_;
};

}  // namespace wopple
