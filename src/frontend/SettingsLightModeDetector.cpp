#include "frontend/SettingsLightModeDetector.h"

namespace wopple {

// The rows in table order; content gives each one's element and its light and dark values.
void SettingsLightModeDetector::DeclareFields(FieldList<SettingsLightModeDetector>& f) {
  // Every row must be given but two: the world may have no ground of its own (the track takes its
  // theme's colours), and the pads may keep one colour of their own in both looks.
  DeclareRows(f, {"dialogImage", "closeBtnImage", "soundOnImage", "soundOffImage", "ghostOnImage", "ghostOffImage", "darkModeImage",
                   "lightModeImage", "fbLikeImage", "rateGameImage", "settingsLbl", "soundLbl", "lightLbl",
                   "likeLbl", "rateGameLbl", "musicLbl", "effectsLbl", "ghostLbl", "musicTrackImage", "musicFillImage",
                   "musicKnobImage", "effectsTrackImage", "effectsFillImage", "effectsKnobImage", "mainCameraBackground", "fog", "warpBigEffectParticle",
                   "groundMat", "wallJumpMat"}, {"groundMat", "wallJumpMat", "mainCameraBackground", "fog"});
}

}  // namespace wopple
