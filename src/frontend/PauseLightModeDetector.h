#pragma once
#include "frontend/SkinSteps.h"

namespace wopple {

// The pause panel's look, applied each time the panel opens.
class PauseLightModeDetector : public Skin {
 public:
  static void DeclareFields(FieldList<PauseLightModeDetector>& f);
};

}  // namespace wopple
