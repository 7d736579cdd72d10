#include "platform/ui/UIFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"

namespace wopple {

namespace {

constexpr Color kRingColor{1.0f, 0.7f, 0.0f, 1.0f};  // amber: clear on the light look and the dark

struct Arrow {
  Key key;
  Vec2 direction;
};
constexpr std::array<Arrow, 4> kArrows{{{Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}}};

}  // namespace

// A control whose panel closed is not focused any more: the ring goes with it, and the next arrow
// takes the focus to the panel in front.
Selectable* UIFocus::focused() const {
  Selectable* control = shown_ ? focus_.Get() : nullptr;
  return control && control->gameObject().activeInHierarchy() ? control : nullptr;
}

std::vector<UIFocus::Target> UIFocus::Targets(World& world) const {
  std::vector<Target> targets;
  const Input* input = world.GetService<Input>();
  const UIInput* ui = world.GetService<UIInput>();
  if (!input || !ui) return targets;
  ForEachUIElement(world, input->screenSize(), [&](const UIElement& e) {
    if (!e.rect || std::abs(glm::determinant(e.toScreen)) < 1e-12f) return;
    for (Selectable* s : e.object->GetComponents<Selectable>()) {
      if (!s->IsInteractable()) continue;
      const Vec2 centre = TransformPoint(e.toScreen, e.local.center());
      if (ui->ControlAt(centre) == s) targets.push_back({s, centre});
    }
  });
  return targets;
}

void UIFocus::Hide() { shown_ = false; }

void UIFocus::Move(const std::vector<Target>& targets, Vec2 direction) {
  const auto from = std::find_if(targets.begin(), targets.end(), [this](const Target& t) { return t.control == focus_.Get(); });
  if (from == targets.end()) return;
  const Target* best = nullptr;
  float bestScore = 0;
  for (const Target& t : targets) {
    const Vec2 d = t.centre - from->centre;
    const float along = glm::dot(d, direction);
    if (along < 1) continue;  // not that way
    // Straight ahead counts more than off to one side.
    const float score = along + 2 * std::abs(d.x * direction.y - d.y * direction.x);
    if (!best || score < bestScore) best = &t, bestScore = score;
  }
  if (best) focus_ = best->control;
}

void UIFocus::BeginFrame(World& world) {
  Input* input = world.GetService<Input>();
  if (!input) return;
  // The pointer takes over: the ring goes until the arrows are used again.
  const Vec2 pointer = input->mousePosition();
  if (input->GetMouseButtonDown(0) || input->touchCount() > 0 || (lastPointer_.x >= 0 && pointer != lastPointer_)) Hide();
  lastPointer_ = pointer;
  if (input->SteeringClaimed()) {
    Hide();
    return;
  }
  const Arrow* arrow = nullptr;
  for (const Arrow& a : kArrows)
    if (input->GetKeyDown(a.key)) arrow = &a;
  const bool press = input->GetKeyDown(Key::Return) || input->GetKeyDown(Key::Space);
  if (!arrow && !(shown_ && press)) return;
  const std::vector<Target> targets = Targets(world);
  const auto present = [&](const Selectable* s) {
    return std::any_of(targets.begin(), targets.end(), [s](const Target& t) { return t.control == s; });
  };
  // A panel that opened or closed takes the focus to its own first control.
  if (!present(focus_.Get())) focus_ = targets.empty() ? Ref<Selectable>() : Ref<Selectable>(targets.front().control);
  if (!focus_) return;
  if (arrow) {
    // The first arrow only shows where the focus is.
    if (!shown_) shown_ = true;
    else if (arrow->direction.y != 0 || !focus_->Nudge(static_cast<int>(arrow->direction.x))) Move(targets, arrow->direction);
    return;
  }
  input->UseKeyDown(Key::Return);
  input->UseKeyDown(Key::Space);
  focus_->Click();
}

GameObject& UIFocus::Ring(World& world) {
  if (GameObject* ring = ring_.Get()) return *ring;
  GameObject& root = world.CreateObject("Focus Ring");
  root.AddComponent<Canvas>().sortOrder = kSortOrder;
  for (auto& edge : edges_) {
    GameObject& o = world.CreateObject("Edge", &root.transform());
    auto& rect = o.AddComponent<UIRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    auto& image = o.AddComponent<Image>();
    image.SetColor(kRingColor);
    image.raycastTarget = false;
    edge = &image;
  }
  ring_ = &root;
  return root;
}

void UIFocus::Draw(World& world) {
  const Selectable* control = focused();
  const Input* input = world.GetService<Input>();
  const UIRect* rect = control ? control->gameObject().GetComponent<UIRect>() : nullptr;
  if (!rect || !input) {
    if (GameObject* ring = ring_.Get()) ring->SetActive(false);
    return;
  }
  GameObject& ring = Ring(world);
  ring.SetActive(true);
  const Vec2 screen = input->screenSize();
  // One canvas unit to the pixel, so the ring sits on the control's pixels.
  ring.GetComponent<Canvas>()->referenceResolution = screen;
  const float thick = std::max(3.0f, std::round(screen.y * 0.005f));
  Rect r = rect->ScreenRect(screen);
  r.min -= Vec2(thick * 2);
  r.max += Vec2(thick * 2);
  const std::array<Rect, 4> edges{{{r.min, {r.max.x, r.min.y + thick}},
                                   {{r.min.x, r.max.y - thick}, r.max},
                                   {r.min, {r.min.x + thick, r.max.y}},
                                   {{r.max.x - thick, r.min.y}, r.max}}};
  for (size_t i = 0; i < edges.size(); ++i)
    if (Image* image = edges_[i].Get()) {
      auto* er = image->gameObject().GetComponent<UIRect>();
      er->anchoredPosition = edges[i].min;
      er->sizeDelta = edges[i].size();
    }
}

}  // namespace wopple
