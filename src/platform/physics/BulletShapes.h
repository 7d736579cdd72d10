#pragma once
// Bullet shapes from content shape descriptions. Internal to the physics module.
#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "platform/physics/ShapeSpec.h"

namespace wopple::physics {

// The shape of `spec` at `scale` (the collider's scale in world, or relative to its body), centred
// on its own origin (the centre offset is placed by the caller). Degenerate input is logged
// against `owner` (unless it is empty) and gives a shape that touches nothing.
std::unique_ptr<btCollisionShape> BuildShape(const ShapeSpec& spec, const Vec3& scale, std::string_view owner);

}  // namespace wopple::physics
