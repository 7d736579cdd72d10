#include "frontend/SettingsLightModeDetector.h"

#include "frontend/SkinSteps.h"
#include "frontend/WorldLook.h"

namespace wopple {

void SettingsLightModeDetector::ApplyLightModeSettings() {
  const bool light = LightModeOn();
  ShowSprite(dialogImage, light ? lightDialogSprite : darkDialogSprite);
  ShowSprite(closeBtnImage, light ? lightCloseBtnSprite : darkCloseBtnSprite);
  ShowSprite(soundOnImage, light ? lightSoundOnSprite : darkSoundOnSprite);
  ShowSprite(soundOffImage, light ? lightSoundOffSprite : darkSoundOffSprite);
  ShowSprite(darkModeImage, light ? lightDarkModeSprite : darkDarkModeSprite);
  ShowSprite(lightModeImage, light ? lightLightModeSprite : darkLightModeSprite);
  ShowSprite(fbLikeImage, light ? lightFBLikeSprite : darkFBLikeSprite);
  ShowSprite(rateGameImage, light ? lightRateGameSprite : darkRateGameSprite);
  // Every label sits in the dialog's box, which is dark in the light look and light in the dark.
  const Color& label = light ? kSkinWhite : kSkinBlack;
  Paint(settingsLbl, label);
  Paint(soundLbl, label);
  Paint(lightLbl, label);
  Paint(likeLbl, label);
  Paint(rateGameLbl, label);
  ApplyWorldLook(world(), light, warpBigEffectParticle, groundMat, wallJumpMat);
}

}  // namespace wopple
