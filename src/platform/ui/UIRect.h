#pragma once
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UIGeometry.h"

namespace wopple {

class Canvas;

// Where an interface element sits inside its parent's rectangle, in reference units:
//  - anchorMin/anchorMax (0..1 of the parent's rectangle) give the anchor rectangle; equal anchors
//    make a point anchor, different ones stretch with the parent;
//  - the element's size is the anchor rectangle's size plus sizeDelta;
//  - its pivot (0..1 of its own rectangle) sits at the anchor rectangle's point at `pivot`, moved
//    by anchoredPosition.
// Scale and rotation come from the object's Transform (localScale, localRotation), about the
// pivot, and carry over to the children. Rotation is seen from the front: a Z rotation turns the
// element counter-clockwise, X and Y rotations foreshorten it. localPosition is not used.
// The parent's rectangle is the nearest parent object's UIRect, or the screen for a Canvas;
// objects between without either are passed through.
class UIRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // The element's size inside a parent rectangle of this size.
  Vec2 SizeIn(Vec2 parentSize) const;
  // The element's rectangle in its own space, where the pivot is the origin.
  Rect LocalRect(Vec2 parentSize) const;
  // From the element's own space into the parent's own space (whose rectangle is `parent`).
  Mat3 LocalToParent(const Rect& parent) const;

  // Placement on a screen of this size, found by walking up to the canvas; nullopt when there is
  // no Canvas above (the element is not drawn).
  struct Placement {
    Mat3 toScreen{1.0f};  // own space to screen pixels (origin bottom-left)
    Rect local;           // own rectangle, own space
    const Canvas* canvas = nullptr;
  };
  std::optional<Placement> Place(Vec2 screenPixels) const;
  // Axis-aligned bounds on screen in pixels; an empty rectangle at 0 without a canvas.
  Rect ScreenRect(Vec2 screenPixels) const;

  static void DeclareFields(FieldList<UIRect>& f) {
    f.Add("anchorMin", &UIRect::anchorMin);
    f.Add("anchorMax", &UIRect::anchorMax);
    f.Add("pivot", &UIRect::pivot);
    f.Add("anchoredPosition", &UIRect::anchoredPosition);
    f.Add("sizeDelta", &UIRect::sizeDelta);
  }
};

}  // namespace wopple
