#pragma once
#include "platform/engine/Math.h"

namespace wopple {

class GameObject;
class UIRect;
class World;

// What a tap at a point of the screen would land on. A key that stands for a button asks this, so
// that it acts only when a tap there would: not while a dialog, the flash or a video covers it.

// The object of the topmost hit-testable interface element at `point` (screen pixels, origin
// bottom-left), or null when a tap there would miss the interface.
const GameObject* TopmostAt(const World& world, Vec2 point);
// Whether `object` is `root` or lies under it.
bool IsUnder(const GameObject& object, const GameObject& root);
// The middle of an interface element on the screen, in screen pixels.
Vec2 MiddleOnScreen(const World& world, const UIRect& element);
// Whether a tap at the middle of `element` would land on it or on a part of it: it is shown, its
// middle lies on the screen and nothing hit-testable lies over it.
bool TapReaches(const World& world, const GameObject& element);

}  // namespace wopple
