#pragma once
#include "frontend/SkinSteps.h"

namespace wopple {

// The track code dialog's look.
class TrackCodeLightModeDetector : public Skin {
 public:
  static void DeclareFields(FieldList<TrackCodeLightModeDetector>& f);
};

}  // namespace wopple
