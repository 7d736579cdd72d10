#pragma once
#include <functional>
#include <vector>

#include "platform/ui/UIGeometry.h"

namespace wopple {

class Canvas;
class GameObject;
class UIRect;
class World;

// One laid-out object of a canvas, as the walk meets it.
struct UIElement {
  GameObject* object = nullptr;
  const UIRect* rect = nullptr;  // null for the canvas object and objects without a UIRect
  const Canvas* canvas = nullptr;
  Mat3 toScreen{1.0f};  // own space to screen pixels (origin bottom-left, +y up)
  Rect local;           // own rectangle in own space
  int depth = 0;        // 0 for the canvas object
};

// The canvas's own object: the whole screen in reference units, origin at the bottom-left.
UIElement CanvasElement(const Canvas& canvas, Vec2 screenPixels);
// A child laid out by its UIRect inside its laid-out parent (object and depth are the caller's).
UIElement PlaceChild(const UIElement& parent, const UIRect& rect);

// Canvases to draw, lowest sortOrder first, ties in hierarchy order; only active canvases that
// are not inside another canvas.
std::vector<Canvas*> CanvasesInDrawOrder(const World& world);

// Visits the canvas's object and every active object below it in drawing order: parents before
// children, earlier siblings before later ones (later ones are on top). An inactive object hides
// its whole subtree. Objects without a UIRect are passed through to their children. This is the
// one layout pass that drawing and hit-testing share.
void ForEachUIElement(const Canvas& canvas, Vec2 screenPixels, const std::function<void(const UIElement&)>& visit);
// The same, but inactive objects too, laid out as they would be if shown (what a panel not yet
// open will draw, so its pictures can be made before it opens).
void ForEachUIElementShownOrNot(const Canvas& canvas, Vec2 screenPixels,
                                const std::function<void(const UIElement&)>& visit);
// The same over every canvas in drawing order.
void ForEachUIElement(const World& world, Vec2 screenPixels, const std::function<void(const UIElement&)>& visit);

}  // namespace wopple
