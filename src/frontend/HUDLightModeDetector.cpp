#include "frontend/HUDLightModeDetector.h"

namespace wopple {

// The rows in table order; content gives each one's element and its light and dark values.
void HUDLightModeDetector::DeclareFields(FieldList<HUDLightModeDetector>& f) {
  // The mission number's row may be left out: the line then keeps its one colour in both looks.
  DeclareRows(f, {"diamondsContainerImage", "missionContainerImage", "missionDescText", "diamondsText",
                   "currentScoreText", "pauseBtnImage", "missionNumberText"},
              {"missionNumberText"});
}

}  // namespace wopple
