#include "frontend/HUDLightModeDetector.h"

#include "frontend/SkinSteps.h"

namespace wopple {

void HUDLightModeDetector::ApplyLightModeSettings() {
  const bool light = LightModeOn();
  ShowSprite(diamondsContainerImage, light ? lightDiamondContainerSprite : darkDiamondContainerSprite);
  ShowSprite(missionContainerImage, light ? lightMissionContainerSprite : darkMissionContainerSprite);
  // The mission line and the balance sit in their boxes; the score stands on the world itself.
  Paint(missionDescText, light ? kSkinWhite : kSkinBlack);
  Paint(diamondsText, light ? kSkinWhite : kSkinBlack);
  Paint(currentScoreText, light ? kSkinBlack : kSkinWhite);
}

}  // namespace wopple
