#pragma once
#include "frontend/SkinSteps.h"

namespace wopple {

// The results panel's look. The settings dialog re-applies it when the player switches the look
// over the panel.
class GameOverLightDetector : public Skin {
 public:
  static void DeclareFields(FieldList<GameOverLightDetector>& f);
};

}  // namespace wopple
