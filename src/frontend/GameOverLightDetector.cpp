#include "frontend/GameOverLightDetector.h"

#include "frontend/SkinSteps.h"

namespace wopple {

void GameOverLightDetector::ApplyLightModeSettings() {
  const bool light = LightModeOn();
  ShowSprite(ballsBtnImage, light ? lightBallsSprite : darkBallsSprite);
  ShowSprite(settingsBtnImage, light ? lightSettingsSprite : darkSettingsSprite);
  ShowSprite(shareBtnImage, light ? lightShareSprite : darkShareSprite);
  ShowSprite(leaderboardBtnImage, light ? lightLeaderboardSprite : darkLeaderboardSprite);
  ShowSprite(rateBtnImage, light ? lightRateSprite : darkRateSprite);
  ShowSprite(diamondsContainerImage, light ? lightDiamondContainerSprite : darkDiamondContainerSprite);
  ShowSprite(missionContainerImage, light ? lightMissionContainerSprite : darkMissionContainerSprite);
  ShowSprite(earnDiamondsContainerImage, light ? lightEarnDiamindsContainerSprite : darkEarnDiamindsContainerSprite);
  // The two scores stand on the world; the balance, the offer and the mission sit in boxes.
  Paint(currentScoreText, light ? kSkinBlack : kSkinWhite);
  Paint(bestScoreText, light ? kSkinBlack : kSkinWhite);
  Paint(diamondsText, light ? kSkinWhite : kSkinBlack);
  Paint(earnDiamondsLbl, light ? kSkinWhite : kSkinBlack);
  Paint(missionDescText, light ? kSkinWhite : kSkinBlack);
}

}  // namespace wopple
