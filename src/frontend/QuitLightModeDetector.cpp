#include "frontend/QuitLightModeDetector.h"

#include "frontend/SkinSteps.h"

namespace wopple {

void QuitLightModeDetector::ApplyLightModeSettings() {
  const bool light = LightModeOn();
  ShowSprite(dialogImage, light ? lightDialogSprite : darkDialogSprite);
  ShowSprite(closeBtnImage, light ? lightCloseBtnSprite : darkCloseBtnSprite);
  ShowSprite(quitGameBtnImage, light ? lightQuitGameBtnSprite : darkQuitGameBtnSprite);
  Paint(quitLbl, light ? kSkinWhite : kSkinBlack);
  Paint(quitMessageLbl, light ? kSkinWhite : kSkinBlack);
}

}  // namespace wopple
