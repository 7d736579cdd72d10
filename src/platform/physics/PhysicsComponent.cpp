/*
 * Ties a component's stay in the physics world to its enabled state, checking Joined() so that
 * Leave runs only while it is in.
 */
#include "platform/physics/PhysicsComponent.h"

#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace wopple {

void PhysicsComponent::OnEnable() {
  physics_ = world().GetService<PhysicsWorld>();
  if (physics_) Join(*physics_);
}
void PhysicsComponent::OnDisable() { LeavePhysics(); }
void PhysicsComponent::OnDestroy() { LeavePhysics(); }

void PhysicsComponent::LeavePhysics() {
  if (physics_ && Joined()) Leave(*physics_);
}

}  // namespace wopple
