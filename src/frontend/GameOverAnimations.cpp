#include "frontend/GameOverAnimations.h"

#include "platform/engine/GameObject.h"

namespace wopple {

void GameOverAnimations::StoreInitialPositions() {
  initialMissionContainerPos = AnchoredPositionOf(missionContainer);
  initialEarnDiamondsContainerPos = AnchoredPositionOf(earnDiamondsContainer);
  initialBallsBtnPos = AnchoredPositionOf(ballsBtn);
  initialSettingsBtnPos = AnchoredPositionOf(settingsBtn);
  initialShareBtnPos = AnchoredPositionOf(shareBtn);
  initialLeaderboardBtnPos = AnchoredPositionOf(leaderBoardBtn);
  initialRetryBtnPos = AnchoredPositionOf(retryBtn);
}

void GameOverAnimations::StartPlayingAnimation() {
  entry.Add(SlideX(missionContainer, 0, 0.7f, 0.2f));
  entry.Add(SlideX(earnDiamondsContainer, 0, 0.7f, 0.5f));
  entry.Add(SlideY(ballsBtn, -150, 0.8f, 0.75f));
  entry.Add(SlideY(settingsBtn, -280, 0.7f, 1.0f));
  entry.Add(SlideY(shareBtn, -500, 0.6f, 1.25f));
  entry.Add(SlideY(leaderBoardBtn, -500, 0.6f, 1.25f));
  entry.Add(SlideY(retryBtn, -480, 0.6f, 1.5f));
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
  PlaceAt(missionContainer, initialMissionContainerPos);
  PlaceAt(earnDiamondsContainer, initialEarnDiamondsContainerPos);
  PlaceAt(ballsBtn, initialBallsBtnPos);
  PlaceAt(settingsBtn, initialSettingsBtnPos);
  PlaceAt(shareBtn, initialShareBtnPos);
  PlaceAt(leaderBoardBtn, initialLeaderboardBtnPos);
  PlaceAt(retryBtn, initialRetryBtnPos);
}

}  // namespace wopple
