#pragma once
#include "platform/engine/Math.h"

namespace wopple {

class Collider;

// An axis-aligned box in world space.
struct Box {
  Vec3 min{0};
  Vec3 max{0};
  Vec3 center() const { return (min + max) * 0.5f; }
};

// The world-space bounds of a collider's shape as it stands now (its object's pose and scale).
// A rotated shape gets the box around all its corners, so it is never smaller than the shape.
Box WorldBounds(const Collider& collider);

// Squared distance from a point to a box (0 inside).
float DistanceSquared(const Box& box, Vec3 point);

}  // namespace wopple
