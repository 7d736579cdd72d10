#include "frontend/TrackCodeLightModeDetector.h"

namespace wopple {

// The rows in table order; content gives each one's element and its light and dark values.
void TrackCodeLightModeDetector::DeclareFields(FieldList<TrackCodeLightModeDetector>& f) {
  DeclareRows(f, {"dialogImage", "closeBtnImage", "fieldImage", "playBtnImage", "titleLbl", "fieldLbl", "messageLbl",
                  "playLbl"});
}

}  // namespace wopple
