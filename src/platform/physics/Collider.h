#pragma once
#include "platform/engine/Math.h"
#include "platform/physics/PhysicsComponent.h"
#include "platform/physics/ShapeSpec.h"

namespace wopple {

class PhysicsWorld;
class Rigidbody;
namespace physics {
struct ColliderProxy;
struct Access;
}

// The base of every collider component. A collider joins the physics world when it is enabled
// on an active object and leaves it when disabled, deactivated or destroyed. Its layer and tag
// are its object's. Without a Rigidbody on its object or a parent it is static, or kinematic once
// its transform moves; with one it is part of that body. A trigger reports enter and leave to the
// behaviours of both objects instead of pushing anything.
class Collider : public PhysicsComponent {
 public:
  Vec3 center{0};  // offset of the shape in the object's own (scaled) space
  bool isTrigger = false;

  ~Collider() override;

  // The body this collider moves with, or nullptr when it is static, kinematic without a body,
  // or not in a physics world.
  Rigidbody* attachedRigidbody() const;
  // Whether the physics world holds this collider now.
  bool inPhysicsWorld() const { return proxy_ != nullptr; }

  // The shape to build; the physics world calls this every step to follow field changes.
  virtual ShapeSpec Shape() const = 0;

 private:
  friend struct physics::Access;
  void Join(PhysicsWorld& world) override;
  void Leave(PhysicsWorld& world) override;
  bool Joined() const override { return proxy_ != nullptr; }
  physics::ColliderProxy* proxy_ = nullptr;
};

}  // namespace wopple
