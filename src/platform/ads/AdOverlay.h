#pragma once
#include <functional>

#include "platform/engine/ObjectRef.h"

namespace wopple {

class World;
class Text;
class Button;

// The desktop stand-in for a video on screen: an overlay (platform/ui/Overlay.h) with a title, a
// countdown, a line on the reward, a skip button from the start and, in its place, a close
// button once the reward is earned.
struct AdOverlay {

  ObjectRef root;
  Ref<Text> title;
  Ref<Text> countdown;
  Ref<Button> skipButton;
  Ref<Button> closeButton;

  static AdOverlay Create(World& world, std::function<void()> onSkip, std::function<void()> onClose);
  // "Reward in N" with N the whole seconds left, rounded up.
  void ShowSecondsLeft(double seconds);
  // The countdown is over: the close button appears, the skip button goes.
  void ShowRewardEarned();
  void Destroy(World& world);
};

}  // namespace wopple
