#include "frontend/ContinueGameLightModeDetector.h"

namespace wopple {

// The rows in table order; content gives each one's element and its light and dark values.
void ContinueGameLightModeDetector::DeclareFields(FieldList<ContinueGameLightModeDetector>& f) {
  DeclareRows(f, {"dialogImage", "noThanksBtnImage", "continueGameLbl"});
}

}  // namespace wopple
