#pragma once
#include "frontend/SkinSteps.h"

namespace wopple {

// The quit dialog's look, applied each time the dialog opens.
class QuitLightModeDetector : public Skin {
 public:
  static void DeclareFields(FieldList<QuitLightModeDetector>& f);
};

}  // namespace wopple
