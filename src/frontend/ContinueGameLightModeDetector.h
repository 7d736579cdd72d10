#pragma once
#include "frontend/SkinSteps.h"

namespace wopple {

// The continue dialog's look, applied each time the dialog opens.
class ContinueGameLightModeDetector : public Skin {
 public:
  static void DeclareFields(FieldList<ContinueGameLightModeDetector>& f);
};

}  // namespace wopple
