#include "frontend/GameOverAnimations.h"

#include "platform/engine/GameObject.h"

namespace wopple {

using A = GameOverAnimations;
const std::array<SlideRow<A>, 8> A::kSlides = {{
    {&A::missionContainer, true, 0, 0.7f, 0.2f},
    {&A::earnDiamondsContainer, true, 0, 0.7f, 0.5f},
    {&A::ballsBtn, false, -150, 0.8f, 0.75f},
    {&A::settingsBtn, false, -280, 0.7f, 1.0f},
    {&A::shareBtn, false, -500, 0.6f, 1.25f},
    {&A::leaderBoardBtn, false, -500, 0.6f, 1.25f},
    {&A::rateBtn, false, -500, 0.6f, 1.25f},  // rises with its row, clear of the buttons above
    {&A::retryBtn, false, -480, 0.6f, 1.5f},
}};

void GameOverAnimations::StoreInitialPositions() { resting = RestingPositions(*this, kSlides); }

void GameOverAnimations::StartPlayingAnimation() {
  StartSlides(entry, *this, kSlides);
  if (UIRect* retry = retryBtn.Get()) {
    GameObject* button = &retry->gameObject();
    KeepLooping(retryPulse, [button] { return TweenUniformScale(*button, 1.1f, 0.5f).SetLoops(-1, LoopType::Yoyo); });
    // 359 degrees a turn: each loop starts again from the button's first angle, and a full 360
    // would end on that angle and show a still frame at every restart.
    KeepLooping(retrySpin, [button] { return TweenLocalRotateAdd(*button, Vec3(0, 0, 359), 1.0f).SetLoops(-1); });
  }
}

void GameOverAnimations::RestoreObjectsPosition() {
  entry.StopAll();
  PlaceBack(*this, kSlides, resting);
}

}  // namespace wopple
