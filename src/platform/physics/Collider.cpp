/*
 * Passes a collider's joining and leaving on to the physics world, and finds its Rigidbody through
 * the proxy held while joined.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Scene.h"

namespace wopple {

Collider::~Collider() { LeavePhysics(); }

Rigidbody* Collider::attachedRigidbody() const { return proxy_ && proxy_->body ? proxy_->body->rigidbody : nullptr; }

void Collider::Join(PhysicsWorld& world) { world.AddCollider(*this); }
void Collider::Leave(PhysicsWorld& world) { world.RemoveCollider(*this); }

}  // namespace wopple
