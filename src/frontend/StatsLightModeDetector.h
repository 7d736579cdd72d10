#pragma once
#include "frontend/SkinSteps.h"

namespace wopple {

// The stats screen's look, applied each time it opens. Its figures, bars and columns keep colours
// that read on either box. The box is drawn as two halves, each within an atlas page's height
// on a phone (a whole box would take a page of its own, and the panel's glyphs would scatter).
class StatsLightModeDetector : public Skin {
 public:
  static void DeclareFields(FieldList<StatsLightModeDetector>& f);
};

}  // namespace wopple
