#pragma once
#include "frontend/SkinSteps.h"

namespace wopple {

// The main menu's look, and the world's behind it. It applies on every activation of the menu;
// on the menu's object it must come after MainMenuPanelController, whose activation loads the
// stored look first, so the first menu after a start already shows the stored look.
class MainMenuLightDetector : public Skin {
 public:
  static void DeclareFields(FieldList<MainMenuLightDetector>& f);
};

}  // namespace wopple
