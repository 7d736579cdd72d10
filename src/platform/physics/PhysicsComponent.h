#pragma once
#include "platform/engine/Component.h"

namespace wopple {

class PhysicsWorld;

// A component that belongs to the physics world while it is enabled on an active object: it
// joins in OnEnable and leaves in OnDisable and OnDestroy. Without the service it stays out.
class PhysicsComponent : public Component {
 public:
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 protected:
  PhysicsWorld* physics() const { return physics_; }
  // For the destructors of the components: a base destructor can no longer reach their Leave.
  void LeavePhysics();

 private:
  virtual void Join(PhysicsWorld& world) = 0;
  virtual void Leave(PhysicsWorld& world) = 0;  // called only while joined
  virtual bool Joined() const = 0;
  PhysicsWorld* physics_ = nullptr;
};

}  // namespace wopple
