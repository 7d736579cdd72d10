#pragma once
#include "frontend/SkinSteps.h"

namespace wopple {

// The in-run HUD's look: its two boxes, four lines and the pause button. Applied on every activation, so a look
// switched in the settings dialog reaches the HUD at the next run.
class HUDLightModeDetector : public Skin {
 public:
  static void DeclareFields(FieldList<HUDLightModeDetector>& f);
};

}  // namespace wopple
