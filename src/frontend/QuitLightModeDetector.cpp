#include "frontend/QuitLightModeDetector.h"

namespace wopple {

// The rows in table order; content gives each one's element and its light and dark values.
void QuitLightModeDetector::DeclareFields(FieldList<QuitLightModeDetector>& f) {
  DeclareRows(f, {"dialogImage", "closeBtnImage", "quitGameBtnImage", "quitLbl", "quitMessageLbl"});
}

}  // namespace wopple
