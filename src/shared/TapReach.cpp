/*
 * Works out whether a tap on an interface element would really land on it. TapReaches takes the
 * element's middle, asks TopmostAt what lies there and accepts the hit if IsUnder finds it within
 * the element.
 */
#include "shared/TapReach.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRect.h"

namespace wopple {

const GameObject* TopmostAt(const World& world, Vec2 point) {
  const UIInput* ui = world.GetService<UIInput>();
  if (!ui) return nullptr;
  const std::vector<Graphic*> hits = ui->RaycastAll(point);
  return hits.empty() ? nullptr : &hits.front()->gameObject();
}

bool IsUnder(const GameObject& object, const GameObject& root) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

namespace {
// Without an Input service the screen counts as 540 by 960, for MiddleOnScreen and the bounds
// check alike, so both measure in the same space.
Vec2 ScreenPixels(const World& world) {
  const Input* input = world.GetService<Input>();
  return input ? input->screenSize() : Vec2(540, 960);
}
}  // namespace

Vec2 MiddleOnScreen(const World& world, const UIRect& element) { return element.ScreenRect(ScreenPixels(world)).center(); }

bool TapReaches(const World& world, const GameObject& element) {
  const UIRect* rect = element.GetComponent<UIRect>();
  if (!rect || !element.activeInHierarchy()) return false;
  const Vec2 middle = MiddleOnScreen(world, *rect);
  const Vec2 screen = ScreenPixels(world);
  if (middle.x < 0 || middle.y < 0 || middle.x > screen.x || middle.y > screen.y) return false;  // no finger reaches it
  const GameObject* top = TopmostAt(world, middle);
  // The hit may be a child, such as a label on a button; climbing its parents still leads to the
  // element.
  return top && IsUnder(*top, element);
}

}  // namespace wopple
