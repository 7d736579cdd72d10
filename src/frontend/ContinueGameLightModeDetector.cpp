#include "frontend/ContinueGameLightModeDetector.h"

#include "frontend/SkinSteps.h"

namespace wopple {

void ContinueGameLightModeDetector::ApplyLightModeSettings() {
  const bool light = LightModeOn();
  ShowSprite(dialogImage, light ? lightDialogSprite : darkDialogSprite);
  ShowSprite(noThanksBtnImage, light ? lightNoThanksBtnSprite : darkNoThanksBtnSprite);
  Paint(continueGameLbl, light ? kSkinWhite : kSkinBlack);
}

}  // namespace wopple
