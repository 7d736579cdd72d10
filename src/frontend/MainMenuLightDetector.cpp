#include "frontend/MainMenuLightDetector.h"

namespace wopple {

// The rows in table order; content gives each one's element and its light and dark values.
void MainMenuLightDetector::DeclareFields(FieldList<MainMenuLightDetector>& f) {
  // Every row must be given but five: the title may be one plate (no ball title of its own), the
  // world may have no ground of its own (the track takes its theme's colours), the pads may keep
  // one colour of their own in both looks, so that they read as pads against any track, and the
  // background and fog may be left to the track's theme, whose sky is in both looks.
  DeclareRows(f, {"woppleTitleImage", "ballTitleImage", "ballsBtnImage", "settingsBtnImage", "statsBtnImage", "shareBtnImage",
                   "leaderboardBtnImage", "rateBtnImage", "tapToStartContainerImage",
                   "diamondsContainerImage", "instructionsSliderImage", "instructionsHandImage",
                   "bestScoreLbl", "bestScoreText", "diamondsText", "tapToStartLbl", "keysHintLbl", "mainCameraBackground",
                   "fog", "warpBigEffectParticle", "groundMat", "wallJumpMat"},
              {"ballTitleImage", "groundMat", "wallJumpMat", "mainCameraBackground", "fog"});
}

}  // namespace wopple
