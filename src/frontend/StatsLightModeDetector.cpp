#include "frontend/StatsLightModeDetector.h"

namespace wopple {

// The rows in table order; content gives each one's element and its light and dark values.
void StatsLightModeDetector::DeclareFields(FieldList<StatsLightModeDetector>& f) {
  DeclareRows(f, {"dialogTopImage", "dialogBottomImage", "closeBtnImage", "rangeBtnImage", "titleLbl", "rangeLbl"});
}

}  // namespace wopple
