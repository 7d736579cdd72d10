/*
 * Measures a collider's shape in its own space, carries the eight corners of that box through the
 * object's transform, and boxes the results in world space. DistanceSquared then works on such a
 * box.
 */
#include "app/autopilot/WorldBounds.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace wopple {

namespace {

// The shape's bounds in the collider's own unscaled space.
Box LocalBounds(const ShapeSpec& s) {
  // Also the result for a convex shape without points: a unit cube around its center.
  Vec3 half{0.5f};
  switch (s.kind) {
    case ShapeKind::Box:
      half = s.size * 0.5f;
      break;
    case ShapeKind::Sphere:
      half = Vec3(s.radius);
      break;
    case ShapeKind::Capsule:
    case ShapeKind::Cylinder:
      half = Vec3(s.radius);
      // Never less than the radius: radius 0.5 with height 0.6 gives 0.5, not 0.3.
      half[std::clamp(s.axis, 0, 2)] = std::max(s.radius, s.height * 0.5f);
      break;
    case ShapeKind::Convex: {
      if (!s.points || s.points->empty()) break;
      // Starts at a real point, so the origin is not drawn into the box.
      Box b{(*s.points)[0], (*s.points)[0]};
      for (const Vec3& p : *s.points) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
      }
      return {b.min + s.center, b.max + s.center};
    }
  }
  return {s.center - half, s.center + half};
}

}  // namespace

Box WorldBounds(const Collider& collider) {
  const ShapeSpec spec = collider.Shape();
  const Box local = LocalBounds(spec);
  const Mat4 toWorld = collider.gameObject().transform().LocalToWorld();
  // Starts inside out, so the first corner replaces both ends.
  Box out{Vec3(1e30f), Vec3(-1e30f)};
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit picks one axis's end: corner 5 is max x, min y, max z.
    const Vec3 p{(corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                 (corner & 4) ? local.max.z : local.min.z};
    const Vec3 w = Vec3(toWorld * Vec4(p, 1));
    out.min = glm::min(out.min, w);
    out.max = glm::max(out.max, w);
  }
  return out;
}

float DistanceSquared(const Box& box, Vec3 point) {
  const Vec3 nearest = glm::clamp(point, box.min, box.max);
  const Vec3 d = point - nearest;
  return glm::dot(d, d);
}

}  // namespace wopple
