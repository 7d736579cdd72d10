#include "platform/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/ui/Image.h"

namespace wopple {

namespace {

// The largest rectangle of the sprite's shape centred inside `r`.
Rect FitAspect(const Rect& r, Vec2 natural) {
  if (natural.x <= 0 || natural.y <= 0) return r;
  const Vec2 size = r.size();
  const float scale = std::min(size.x / natural.x, size.y / natural.y);
  const Vec2 fitted = natural * scale;
  const Vec2 c = r.center();
  return {c - fitted * 0.5f, c + fitted * 0.5f};
}

// A point with its texture coordinate across the whole rectangle `full`.
UIVertex Vertex(Vec2 p, const Rect& full) { return {p, (p - full.min) / full.size()}; }

void AddQuad(std::vector<UIVertex>& out, const Rect& area, const Rect& full) {
  auto v = [&full](Vec2 p) { return Vertex(p, full); };
  const UIVertex a = v(area.min), b = v({area.max.x, area.min.y}), c = v(area.max), d = v({area.min.x, area.max.y});
  out.insert(out.end(), {a, b, c, a, c, d});
}

// Where a ray from the centre at `angle` (radians, 0 = +x, counter-clockwise) leaves the rectangle.
Vec2 Boundary(const Rect& r, float angle) {
  const Vec2 d{std::cos(angle), std::sin(angle)};
  const Vec2 half = r.size() * 0.5f;
  float t = std::numeric_limits<float>::max();
  if (std::abs(d.x) > 1e-6f) t = std::min(t, half.x / std::abs(d.x));
  if (std::abs(d.y) > 1e-6f) t = std::min(t, half.y / std::abs(d.y));
  return r.center() + d * t;
}

// A sweep of `amount` of a full turn round the centre, as a fan of triangles clipped to the
// rectangle: the start edge, every corner passed, the end edge.
void AddRadial(std::vector<UIVertex>& out, const Rect& r, float amount, int origin, bool clockwise) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const float start = static_cast<float>(std::clamp(origin, 0, 3) - 1) * kTurn / 4;  // bottom, right, top, left
  const float dir = clockwise ? -1.0f : 1.0f;
  std::vector<std::pair<float, Vec2>> rim;  // (fraction of the turn, point)
  rim.push_back({0.0f, Boundary(r, start)});
  const Vec2 c = r.center();
  for (Vec2 corner : {r.min, Vec2{r.max.x, r.min.y}, r.max, Vec2{r.min.x, r.max.y}}) {
    const float a = std::atan2(corner.y - c.y, corner.x - c.x);
    float f = std::fmod(dir * (a - start), kTurn);
    if (f < 0) f += kTurn;
    f /= kTurn;
    if (f > 0 && f < amount) rim.push_back({f, corner});
  }
  rim.push_back({amount, Boundary(r, start + dir * amount * kTurn)});
  std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto v = [&r](Vec2 p) { return Vertex(p, r); };
  for (size_t i = 0; i + 1 < rim.size(); ++i) out.insert(out.end(), {v(c), v(rim[i].second), v(rim[i + 1].second)});
}

}  // namespace

std::vector<UIVertex> BuildImageMesh(const Image& image, const Rect& local) {
  std::vector<UIVertex> out;
  const Rect r = image.preserveAspect && image.sprite ? FitAspect(local, image.sprite->naturalSize) : local;
  const Vec2 size = r.size();
  if (size.x <= 0 || size.y <= 0) return out;
  const float amount = image.fillAmount();
  if (image.fillMethod == FillMethod::None || amount >= 1) {
    AddQuad(out, r, r);
    return out;
  }
  if (amount <= 0) return out;
  Rect area = r;
  switch (image.fillMethod) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      const int axis = image.fillMethod == FillMethod::Vertical ? 1 : 0;
      if (image.fillOrigin == 1) area.min[axis] = r.max[axis] - size[axis] * amount;
      else area.max[axis] = r.min[axis] + size[axis] * amount;
      AddQuad(out, area, r);
      break;
    }
    case FillMethod::Radial360: AddRadial(out, r, amount, image.fillOrigin, image.fillClockwise); break;
    case FillMethod::None: break;
  }
  return out;
}

}  // namespace wopple
