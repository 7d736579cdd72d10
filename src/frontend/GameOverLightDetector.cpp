#include "frontend/GameOverLightDetector.h"

namespace wopple {

// The rows in table order; content gives each one's element and its light and dark values.
void GameOverLightDetector::DeclareFields(FieldList<GameOverLightDetector>& f) {
  // Every row must be given but the balance's box: the balance may sit in the balls button.
  DeclareRows(f, {"ballsBtnImage", "settingsBtnImage", "shareBtnImage", "leaderboardBtnImage",
                   "rateBtnImage", "diamondsContainerImage", "missionContainerImage",
                   "earnDiamondsContainerImage", "currentScoreText", "bestScoreText", "diamondsText",
                   "earnDiamondsLbl", "missionDescText"}, {"diamondsContainerImage"});
}

}  // namespace wopple
