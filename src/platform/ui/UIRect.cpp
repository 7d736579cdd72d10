#include "platform/ui/UIRect.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UILayout.h"

namespace wopple {

Vec2 UIRect::SizeIn(Vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }

Rect UIRect::LocalRect(Vec2 parentSize) const {
  const Vec2 size = SizeIn(parentSize);
  return {-size * pivot, size * (Vec2(1) - pivot)};
}

Mat3 UIRect::LocalToParent(const Rect& parent) const {
  const Vec2 anchorLow = parent.min + parent.size() * anchorMin;
  const Vec2 anchorHigh = parent.min + parent.size() * anchorMax;
  const Vec2 at = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
  // The rotation seen from the front: its x and y columns projected onto the screen plane.
  const glm::mat3 r = glm::mat3_cast(transform().localRotation());
  const Vec3 s = transform().localScale();
  Mat3 m(1.0f);
  m[0] = glm::vec3(r[0].x * s.x, r[0].y * s.x, 0);
  m[1] = glm::vec3(r[1].x * s.y, r[1].y * s.y, 0);
  m[2] = glm::vec3(at, 1);
  return m;
}

std::optional<UIRect::Placement> UIRect::Place(Vec2 screenPixels) const {
  // Up to the outermost canvas, then down again laying out each rect inside its parent.
  std::vector<const GameObject*> chain;  // this object first
  const Canvas* canvas = nullptr;
  size_t canvasAt = 0;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    chain.push_back(&t->gameObject());
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) {
      canvas = c;
      canvasAt = chain.size() - 1;
    }
  }
  if (!canvas) return std::nullopt;
  UIElement e = CanvasElement(*canvas, screenPixels);
  for (size_t i = canvasAt; i-- > 0;)
    if (const UIRect* r = chain[i]->GetComponent<UIRect>()) e = PlaceChild(e, *r);
  return Placement{e.toScreen, e.local, canvas};
}

Rect UIRect::ScreenRect(Vec2 screenPixels) const {
  const auto p = Place(screenPixels);
  return p ? Bounds(p->toScreen, p->local) : Rect{};
}

}  // namespace wopple
