#pragma once
#include "frontend/SkinSteps.h"

namespace wopple {

// The stats screen's look, applied each time it opens. Its figures, bars and columns keep colours
// that read on either box.
class StatsLightModeDetector : public Skin {
 public:
  static void DeclareFields(FieldList<StatsLightModeDetector>& f);
};

}  // namespace wopple
