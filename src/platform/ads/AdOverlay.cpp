/*
 * Builds and updates the overlay that stands for a playing video. Create lays out all the parts at
 * once with the close button hidden; ShowSecondsLeft then rewrites the countdown, ShowRewardEarned
 * swaps the buttons and Destroy ends it. The objects can go with their scene, so these later calls
 * check each handle they use.
 */
#include "platform/ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Text.h"

namespace wopple {

AdOverlay AdOverlay::Create(World& world, std::function<void()> onSkip, std::function<void()> onClose) {
  using overlay::Emphasis;
  using overlay::Voice;
  AdOverlay o;
  overlay::Builder b(world, "RewardedVideoOverlay", {900, 760});
  o.title = &b.AddLine("Title", Voice::Title, 250, "Rewarded video", 76);
  o.countdown = &b.AddLine("Countdown", Voice::Message, 50, "", 64);
  b.AddLine("Detail", Voice::Detail, -70, "The reward comes at the end", 44);
  // Skip and close share the place: skip until the reward is earned, close after.
  o.skipButton = &b.AddButton("SkipButton", Emphasis::Quiet, "Skip", {0, -240}, std::move(onSkip));
  o.closeButton = &b.AddButton("CloseButton", Emphasis::Main, "Close", {0, -240}, std::move(onClose));
  o.closeButton->gameObject().SetActive(false);
  o.root = &b.Finish();
  return o;
}

void AdOverlay::ShowSecondsLeft(double seconds) {
  if (!countdown) return;
  // Rounding up keeps 1 on screen until the time is out: 0.2 left shows 1, while 0 or a negative
  // rest shows 0.
  const int whole = static_cast<int>(std::ceil(seconds > 0 ? seconds : 0));
  countdown->SetText("Reward in " + std::to_string(whole));
}

void AdOverlay::ShowRewardEarned() {
  if (countdown) countdown->SetText("Reward earned");
  if (skipButton) skipButton->gameObject().SetActive(false);
  if (closeButton) closeButton->gameObject().SetActive(true);
}

void AdOverlay::Destroy(World& world) {
  // The root may already be gone; the handles are reset either way, so a second call does nothing.
  if (GameObject* r = root.Get()) world.Destroy(*r);
  *this = {};
}

}  // namespace wopple
