#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace wopple {

enum class ShapeKind { Box, Sphere, Capsule, Cylinder, Convex };

// A collider's shape as content gives it, in the collider's own unscaled space. The physics
// world compares these step by step, so a field changed at run time reshapes the collider.
struct ShapeSpec {
  ShapeKind kind = ShapeKind::Box;
  Vec3 size{1};        // Box: full edge lengths
  float radius = 0.5f;  // Sphere, Capsule, Cylinder
  float height = 2;    // Capsule (caps included), Cylinder
  int axis = 1;        // Capsule, Cylinder: 0 = X, 1 = Y, 2 = Z
  Vec3 center{0};
  bool isTrigger = false;
  const std::vector<Vec3>* points = nullptr;  // Convex: the hull's points; compared by pointsHash
  uint64_t pointsHash = 0;

  bool operator==(const ShapeSpec& o) const {
    return kind == o.kind && size == o.size && radius == o.radius && height == o.height && axis == o.axis &&
           center == o.center && isTrigger == o.isTrigger && pointsHash == o.pointsHash;
  }
};

}  // namespace wopple
