#pragma once
#include "platform/engine/Math.h"

namespace wopple {

class Collider;

// The nearest collider a ray met.
struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0, 1, 0};  // surface normal at the point, facing the ray's origin side
  float distance = 0;    // from the ray's origin along its direction
  Collider* collider = nullptr;
};

}  // namespace wopple
