#include "frontend/GameOverLightDetector.h"

namespace wopple {

// The rows in table order; content gives each one's element and its light and dark values.
void GameOverLightDetector::DeclareFields(FieldList<GameOverLightDetector>& f) {
  // Every row must be given but two: the balance may sit in the balls button, and the panel's veil
  // over the world may keep one tint in both looks.
  DeclareRows(f, {"ballsBtnImage", "settingsBtnImage", "shareBtnImage", "leaderboardBtnImage",
                   "rateBtnImage", "diamondsContainerImage", "missionContainerImage",
                   "earnDiamondsContainerImage", "currentScoreText", "bestScoreText", "diamondsText",
                   "earnDiamondsLbl", "missionDescText", "veilImage"},
              {"diamondsContainerImage", "veilImage"});
}

}  // namespace wopple
