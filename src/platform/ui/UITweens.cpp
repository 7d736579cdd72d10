/*
 * Builds tweens of one interface property each, handing a getter, a setter, the end value and the
 * duration to TweenFloat or TweenVec2. The callbacks hold the rect or graphic by reference, so it
 * must still exist whenever they run.
 */
#include "platform/ui/UITweens.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIRect.h"

namespace wopple {

Tween TweenAnchoredX(UIRect& rect, float end, float duration) {
  return TweenFloat(rect.gameObject(), [&rect] { return rect.anchoredPosition.x; },
                    [&rect](float v) { rect.anchoredPosition.x = v; }, end, duration);
}

Tween TweenAnchoredY(UIRect& rect, float end, float duration) {
  return TweenFloat(rect.gameObject(), [&rect] { return rect.anchoredPosition.y; },
                    [&rect](float v) { rect.anchoredPosition.y = v; }, end, duration);
}

// Each step writes both axes, so a TweenAnchoredX or TweenAnchoredY running on the same rect would
// be overwritten or overwrite it.
Tween TweenAnchoredPosition(UIRect& rect, Vec2 end, float duration) {
  return TweenVec2(rect.gameObject(), [&rect] { return rect.anchoredPosition; },
                   [&rect](Vec2 v) { rect.anchoredPosition = v; }, end, duration);
}

Tween TweenAlpha(Graphic& graphic, float end, float duration) {
  return TweenFloat(graphic.gameObject(), [&graphic] { return graphic.alpha(); },
                    [&graphic](float a) { graphic.SetAlpha(a); }, end, duration);
}

}  // namespace wopple
