#include "frontend/HUDLightModeDetector.h"

namespace wopple {

// The rows in table order; content gives each one's element and its light and dark values.
void HUDLightModeDetector::DeclareFields(FieldList<HUDLightModeDetector>& f) {
  DeclareRows(f, {"diamondsContainerImage", "missionContainerImage", "missionDescText", "diamondsText",
                   "currentScoreText", "pauseBtnImage"});
}

}  // namespace wopple
