#pragma once
#include "frontend/SkinSteps.h"

namespace wopple {

// The settings dialog's look, and the world's behind it, so a switch in the dialog recolours
// the world in the same frame.
class SettingsLightModeDetector : public Skin {
 public:
  static void DeclareFields(FieldList<SettingsLightModeDetector>& f);
};

}  // namespace wopple
