#include "frontend/PauseLightModeDetector.h"

namespace wopple {

// The rows in table order; content gives each one's element and its light and dark values.
void PauseLightModeDetector::DeclareFields(FieldList<PauseLightModeDetector>& f) {
  DeclareRows(f, {"dialogImage", "resumeBtnImage", "restartBtnImage", "menuBtnImage", "pausedLbl", "restartLbl",
                   "menuLbl", "resumeHintLbl"});
}

}  // namespace wopple
