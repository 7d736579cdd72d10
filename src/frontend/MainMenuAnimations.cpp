#include "frontend/MainMenuAnimations.h"

#include "platform/engine/GameObject.h"

namespace wopple {

void MainMenuAnimations::StoreInitialPositions() {
  initialWoppleTitlePos = AnchoredPositionOf(woppleTitle);
  initialBallTitlePos = AnchoredPositionOf(ballTitle);
  initialBallsBtnPos = AnchoredPositionOf(ballsBtn);
  initialSettingsBtnPos = AnchoredPositionOf(settingsBtn);
  initialShareBtnPos = AnchoredPositionOf(shareBtn);
  initialLeaderboardBtnPos = AnchoredPositionOf(leaderBoardBtn);
  initialTapToStartContainerPos = AnchoredPositionOf(tapToStartContainer);
  initialInstructionHandlePos = AnchoredPositionOf(instructionHandle);
}

void MainMenuAnimations::StartPlayingAnimation() {
  entry.Add(SlideX(woppleTitle, 0, 1.0f, 0.25f));
  entry.Add(SlideX(ballTitle, 0, 1.0f, 0.5f));
  entry.Add(SlideY(ballsBtn, -80, 0.8f, 1.0f));
  entry.Add(SlideY(settingsBtn, -210, 0.7f, 1.25f));
  entry.Add(SlideY(shareBtn, -430, 0.6f, 1.5f));
  entry.Add(SlideY(leaderBoardBtn, -430, 0.6f, 1.5f));
  entry.Add(SlideY(tapToStartContainer, -600, 0.5f, 2.0f));
  entry.Add(SlideY(instructionHandle, -700, 0.3f, 2.0f));
  if (UIRect* box = tapToStartContainer.Get())
    KeepLooping(tapToStartPulse,
                [box] { return TweenUniformScale(box->gameObject(), 1.1f, 0.5f).SetLoops(-1, LoopType::Yoyo); });
}

void MainMenuAnimations::RestoreObjectsPosition() {
  entry.StopAll();
  PlaceAt(woppleTitle, initialWoppleTitlePos);
  PlaceAt(ballTitle, initialBallTitlePos);
  PlaceAt(ballsBtn, initialBallsBtnPos);
  PlaceAt(settingsBtn, initialSettingsBtnPos);
  PlaceAt(shareBtn, initialShareBtnPos);
  PlaceAt(leaderBoardBtn, initialLeaderboardBtnPos);
  PlaceAt(tapToStartContainer, initialTapToStartContainerPos);
  PlaceAt(instructionHandle, initialInstructionHandlePos);
}

}  // namespace wopple
