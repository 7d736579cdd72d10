#include "platform/ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Text.h"

namespace wopple {

using overlay::AddButton;
using overlay::AddText;
using overlay::Place;

AdOverlay AdOverlay::Create(World& world, std::function<void()> onSkip, std::function<void()> onClose) {
  AdOverlay o;
  GameObject& panel = overlay::Create(world, "RewardedVideoOverlay");
  o.root = &panel.transform().parent()->gameObject();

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
