#include "platform/ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace wopple {

namespace {

constexpr Color kPanelColor{0.05f, 0.05f, 0.08f, 0.94f};
constexpr Color kTextColor{1, 1, 1, 1};
constexpr Color kButtonColor{0.25f, 0.25f, 0.3f, 1};

// An element of `size` reference units whose centre sits at `anchor` (0..1 of the parent).
UIRect& Place(GameObject& object, Vec2 anchor, Vec2 size) {
  auto& rect = object.AddComponent<UIRect>();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.sizeDelta = size;
  return rect;
}

Text& AddText(GameObject& object, std::string text, int fontSize) {
  auto& t = object.AddComponent<Text>();
  t.SetText(std::move(text));
  t.SetFontSize(fontSize);
  t.SetColor(kTextColor);
  t.alignment = TextAlignment::MiddleCenter;
  t.raycastTarget = false;
  return t;
}

Button& AddButton(World& world, Transform& parent, const char* name, const char* label, Vec2 anchor,
                  std::function<void()> onClick) {
  GameObject& object = world.CreateObject(name, &parent);
  Place(object, anchor, {360, 130});
  object.AddComponent<Image>().SetColor(kButtonColor);
  auto& button = object.AddComponent<Button>();
  button.onClick = std::move(onClick);
  GameObject& labelObject = world.CreateObject("Label", &object.transform());
  auto& labelRect = labelObject.AddComponent<UIRect>();
  labelRect.anchorMin = {0, 0};
  labelRect.anchorMax = {1, 1};
  labelRect.sizeDelta = {0, 0};
  AddText(labelObject, label, 56);
  return button;
}

}  // namespace

AdOverlay AdOverlay::Create(World& world, std::function<void()> onSkip, std::function<void()> onClose) {
  AdOverlay o;
  GameObject& root = world.CreateObject("RewardedVideoOverlay");
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortOrder = kSortOrder;
  canvas.matchWidthOrHeight = 0.5f;
  o.root = &root;

  // The panel stretches over the whole screen and catches every click meant for the game.
  GameObject& panel = world.CreateObject("Panel", &root.transform());
  auto& panelRect = panel.AddComponent<UIRect>();
  panelRect.anchorMin = {0, 0};
  panelRect.anchorMax = {1, 1};
  panelRect.sizeDelta = {0, 0};
  panel.AddComponent<Image>().SetColor(kPanelColor);

  GameObject& title = world.CreateObject("Title", &panel.transform());
  Place(title, {0.5f, 0.7f}, {900, 160});
  o.title = &AddText(title, "Rewarded video", 80);

  GameObject& countdown = world.CreateObject("Countdown", &panel.transform());
  Place(countdown, {0.5f, 0.5f}, {900, 140});
  o.countdown = &AddText(countdown, "", 64);

  o.skipButton = &AddButton(world, panel.transform(), "SkipButton", "Skip", {0.8f, 0.92f}, std::move(onSkip));
  o.closeButton = &AddButton(world, panel.transform(), "CloseButton", "Close", {0.5f, 0.3f}, std::move(onClose));
  o.closeButton->gameObject().SetActive(false);
  return o;
}

void AdOverlay::ShowSecondsLeft(double seconds) {
  if (!countdown) return;
  const int whole = static_cast<int>(std::ceil(seconds > 0 ? seconds : 0));
  countdown->SetText("Reward in " + std::to_string(whole));
}

void AdOverlay::ShowRewardEarned() {
  if (countdown) countdown->SetText("Reward earned");
  if (skipButton) skipButton->gameObject().SetActive(false);
  if (closeButton) closeButton->gameObject().SetActive(true);
}

void AdOverlay::Destroy(World& world) {
  if (GameObject* r = root.Get()) world.Destroy(*r);
  *this = {};
}

}  // namespace wopple
