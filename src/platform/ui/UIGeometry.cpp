/*
 * Carries a rectangle's corners through an affine transform and finds the upright box around them.
 */
#include "platform/ui/UIGeometry.h"

#include <algorithm>

namespace wopple {

std::array<Vec2, 4> Corners(const Mat3& m, const Rect& r) {
  return {TransformPoint(m, r.min), TransformPoint(m, {r.max.x, r.min.y}), TransformPoint(m, r.max),
          TransformPoint(m, {r.min.x, r.max.y})};
}

Rect Bounds(const Mat3& m, const Rect& local) {
  const auto c = Corners(m, local);
  Rect out{c[0], c[0]};
  // Under a rotation any corner can be the outermost, so min and max alone would not do.
  for (const Vec2& p : c) {
    out.min = glm::min(out.min, p);
    out.max = glm::max(out.max, p);
  }
  return out;
}

}  // namespace wopple
