#pragma once
#include <array>

#include "platform/engine/Math.h"

namespace wopple {

// 2D affine transform in homogeneous form: column-major, point p maps to (M * vec3(p, 1)).xy.
using Mat3 = glm::mat3;

// An axis-aligned rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline Vec2 TransformPoint(const Mat3& m, Vec2 p) { return Vec2(m * glm::vec3(p, 1.0f)); }

// Corners of `local` carried by `m`: bottom-left, bottom-right, top-right, top-left.
std::array<Vec2, 4> Corners(const Mat3& m, const Rect& local);
// The axis-aligned bounds of `local` carried by `m`.
Rect Bounds(const Mat3& m, const Rect& local);

}  // namespace wopple
