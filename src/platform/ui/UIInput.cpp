/*
 * Turns the mouse into presses, drags and clicks on controls. BeginFrame keeps the control found
 * at button down in pressed_ until release and sends it the pointer's place meanwhile. Hit tests
 * map the screen point back into each element's local rectangle, and the topmost graphic decides.
 * The queries use the world stored by BeginFrame, so before its first call they find nothing.
 */
#include "platform/ui/UIInput.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"

namespace wopple {

namespace {
bool Covers(const UIElement& e, Vec2 screenPoint) {
  // A flattened (zero scale, edge-on) element covers nothing.
  if (std::abs(glm::determinant(e.toScreen)) < 1e-12f) return false;
  return e.local.Contains(TransformPoint(glm::inverse(e.toScreen), screenPoint));
}
}  // namespace

std::vector<Graphic*> HitTestAll(const World& world, Vec2 screenPoint, Vec2 screenPixels) {
  std::vector<Graphic*> hits;  // in drawing order, bottom first
  ForEachUIElement(world, screenPixels, [&](const UIElement& e) {
    // An element's graphics share one rectangle, so it is tested at most once, and only when one
    // of them can be hit.
    bool covered = false, tested = false;
    for (Graphic* g : e.object->GetComponents<Graphic>()) {
      if (!g->IsHitTestable()) continue;
      if (!tested) covered = Covers(e, screenPoint), tested = true;
      if (covered) hits.push_back(g);
    }
  });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

// The point as a fraction of the control's rectangle: x = 30 between 10 and 50 gives 0.5. It is
// not clamped, so a drag outside goes below 0 or above 1. Without a usable place the answer is the
// middle.
Vec2 UIInput::PointIn(const Selectable& control, Vec2 screenPoint) const {
  const UIRect* rect = control.gameObject().GetComponent<UIRect>();
  const auto placed = rect ? rect->Place(ScreenPixels()) : std::nullopt;
  if (!placed || std::abs(glm::determinant(placed->toScreen)) < 1e-12f) return Vec2{0.5f};
  const Vec2 local = TransformPoint(glm::inverse(placed->toScreen), screenPoint);
  const Vec2 size = glm::max(placed->local.size(), Vec2{1e-6f});
  return (local - placed->local.min) / size;
}

void UIInput::BeginFrame(World& world) {
  world_ = &world;
  const Input* input = world.GetService<Input>();
  if (!input) return;
  const Vec2 at = input->mousePosition();
  if (input->GetMouseButtonDown(0)) {
    pressed_ = ControlAt(at);
    if (Selectable* s = pressed_.Get(); s && s->IsInteractable()) s->OnPointerDown(PointIn(*s, at));
  } else if (input->GetMouseButton(0)) {
    if (Selectable* s = pressed_.Get(); s && s->IsInteractable()) s->OnPointerDrag(PointIn(*s, at));
  }
  // Not an else branch: a press and release in the same frame are both handled.
  if (input->GetMouseButtonUp(0)) {
    Selectable* pressed = pressed_.Get();
    pressed_ = {};
    if (pressed && pressed->IsInteractable()) {
      pressed->OnPointerDrag(PointIn(*pressed, at));  // where it was let go counts
      pressed->OnPointerUp();
    }
    // Hit-tested afresh, so sliding off the control before letting go gives no click.
    if (pressed && ControlAt(at) == pressed) pressed->Click();
  }
}

Vec2 UIInput::ScreenPixels() const {
  const Input* input = world_ ? world_->GetService<Input>() : nullptr;
  return input ? input->screenSize() : Vec2{0};
}

std::vector<Graphic*> UIInput::RaycastAll(Vec2 screenPoint) const {
  if (!world_) return {};
  return HitTestAll(*world_, screenPoint, ScreenPixels());
}

bool UIInput::IsPointerOverUIObject(Vec2 screenPoint) const { return !RaycastAll(screenPoint).empty(); }

bool UIInput::IsPointerOverUIObject() const {
  const Input* input = world_ ? world_->GetService<Input>() : nullptr;
  return input && IsPointerOverUIObject(input->mousePosition());
}

Selectable* UIInput::ControlAt(Vec2 screenPoint) const {
  // The topmost graphic takes the pointer; the control is the nearest live one on its object or above.
  const auto hits = RaycastAll(screenPoint);
  if (hits.empty()) return nullptr;
  // Walking up lets a label inside a button find the button. Only the front hit is followed, so a
  // graphic with no control still blocks those beneath it.
  for (const Transform* t = &hits.front()->transform(); t; t = t->parent())
    for (Selectable* s : t->gameObject().GetComponents<Selectable>())
      if (s->isActiveAndEnabled()) return s;
  return nullptr;
}

}  // namespace wopple
