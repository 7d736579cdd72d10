/*
 * Lays out a canvas's object tree from the root down, giving each object its rectangle and its
 * matrix to screen pixels. CanvasElement makes the root, then Walk derives each child's element
 * from its parent's through PlaceChild and hands it to the visitor before going deeper. Nothing is
 * kept between passes, and the element a visitor receives is a local of the walk, so copy it to
 * keep it.
 */
#include "platform/ui/UILayout.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

namespace wopple {

// With a scale factor of 2, the unit point (100, 50) lands on pixel (200, 100).
UIElement CanvasElement(const Canvas& canvas, Vec2 screenPixels) {
  UIElement e;
  e.object = &canvas.gameObject();
  e.canvas = &canvas;
  const float scale = canvas.ScaleFactor(screenPixels);
  e.toScreen = Mat3(1.0f);
  e.toScreen[0][0] = e.toScreen[1][1] = scale;
  e.local = {Vec2{0}, canvas.SizeInUnits(screenPixels)};
  return e;
}

UIElement PlaceChild(const UIElement& parent, const UIRect& rect) {
  UIElement e = parent;
  e.rect = &rect;
  // The parent's matrix stands on the left, so a point goes from child to parent and then to the
  // screen, and the parent's scale and rotation carry over.
  e.toScreen = parent.toScreen * rect.LocalToParent(parent.local);
  e.local = rect.LocalRect(parent.local.size());
  return e;
}

namespace {

bool InsideAnotherCanvas(const Canvas& c) {
  for (const Transform* t = c.transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return true;
  return false;
}

void Walk(const UIElement& parent, const std::function<void(const UIElement&)>& visit, bool hiddenToo = false) {
  for (Transform* child : parent.object->transform().children()) {
    GameObject& o = child->gameObject();
    if (!hiddenToo && !o.activeInHierarchy()) continue;
    UIElement e = parent;
    if (const UIRect* r = o.GetComponent<UIRect>())
      e = PlaceChild(parent, *r);
    else
      e.rect = nullptr;  // passed through: laid out as its parent
    // Set after PlaceChild, whose result still names the parent's object. Walk takes the children
    // from this field, so with the old value it would recurse into the same children without end.
    e.object = &o;
    e.depth = parent.depth + 1;
    visit(e);
    Walk(e, visit, hiddenToo);
  }
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const World& world) {
  std::vector<Canvas*> out = world.Listed<Canvas>();
  // The outer canvas's walk already reaches a nested canvas, which would otherwise be visited
  // twice.
  std::erase_if(out, [](const Canvas* c) { return InsideAnotherCanvas(*c); });
  world.SortInHierarchy(out, [](const Canvas& c) { return c.sortOrder; });
  return out;
}

void ForEachUIElement(const Canvas& canvas, Vec2 screenPixels, const std::function<void(const UIElement&)>& visit) {
  if (!canvas.gameObject().activeInHierarchy()) return;
  UIElement root = CanvasElement(canvas, screenPixels);
  visit(root);
  Walk(root, visit);
}

void ForEachUIElementShownOrNot(const Canvas& canvas, Vec2 screenPixels,
                                const std::function<void(const UIElement&)>& visit) {
  if (!canvas.gameObject().activeInHierarchy()) return;
  UIElement root = CanvasElement(canvas, screenPixels);
  visit(root);
  Walk(root, visit, true);
}

void ForEachUIElement(const World& world, Vec2 screenPixels, const std::function<void(const UIElement&)>& visit) {
  for (const Canvas* c : CanvasesInDrawOrder(world)) ForEachUIElement(*c, screenPixels, visit);
}

}  // namespace wopple
