#include "platform/physics/Collider.h"

#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Scene.h"

namespace wopple {

Collider::~Collider() { Leave(); }

Rigidbody* Collider::attachedRigidbody() const { return proxy_ && proxy_->body ? proxy_->body->rigidbody : nullptr; }

void Collider::OnEnable() {
  physics_ = world().GetService<PhysicsWorld>();
  if (physics_) physics_->AddCollider(*this);
}
void Collider::OnDisable() { Leave(); }
void Collider::OnDestroy() { Leave(); }

void Collider::Leave() {
  if (physics_ && proxy_) physics_->RemoveCollider(*this);
}

}  // namespace wopple
