#include "frontend/MainMenuLightDetector.h"

#include "frontend/SkinSteps.h"
#include "frontend/WorldLook.h"

namespace wopple {

void MainMenuLightDetector::ApplyLightModeSettings() {
  const bool light = LightModeOn();
  ShowSprite(woppleTitleImage, light ? lightWoppleTitleSprite : darkWoppleTitleSprite);
  ShowSprite(ballTitleImage, light ? lightBallTitleSprite : darkBallTitleSprite);
  ShowSprite(ballsBtnImage, light ? lightBallsSprite : darkBallsSprite);
  ShowSprite(settingsBtnImage, light ? lightSettingsSprite : darkSettingsSprite);
  ShowSprite(shareBtnImage, light ? lightShareSprite : darkShareSprite);
  ShowSprite(leaderboardBtnImage, light ? lightLeaderboardSprite : darkLeaderboardSprite);
  ShowSprite(rateBtnImage, light ? lightRateSprite : darkRateSprite);
  ShowSprite(tapToStartContainerImage, light ? lightTapToStartContainerSprite : darkTapToStartContainerSprite);
  ShowSprite(diamondsContainerImage, light ? lightDiamondContainerSprite : darkDiamondContainerSprite);
  ShowSprite(instructionsSliderImage, light ? lightInstructionsSliderSprite : darkInstructionsSliderSprite);
  ShowSprite(instructionsHandImage, light ? lightInstructionsHandSprite : darkInstructionsHandSprite);
  // The best score stands on the world; the balance and the hint sit in their boxes.
  Paint(bestScoreLbl, light ? kSkinBlack : kSkinWhite);
  Paint(bestScoreText, light ? kSkinBlack : kSkinWhite);
  Paint(diamondsText, light ? kSkinWhite : kSkinBlack);
  Paint(tapToStartLbl, light ? kSkinWhite : kSkinBlack);
  ApplyWorldLook(world(), light, warpBigEffectParticle, groundMat, wallJumpMat);
}

}  // namespace wopple
