#pragma once
#include "platform/engine/Tween.h"

namespace wopple {

class Graphic;
class UIRect;

// Interface tweens on scaled game time; each starts from the current value when it begins.
Tween TweenAnchoredX(UIRect& rect, float end, float duration);
Tween TweenAnchoredY(UIRect& rect, float end, float duration);
Tween TweenAnchoredPosition(UIRect& rect, Vec2 end, float duration);
// The colour's alpha of an image or a text (flashes and fades).
Tween TweenAlpha(Graphic& graphic, float end, float duration);

}  // namespace wopple
