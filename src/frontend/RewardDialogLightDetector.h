#pragma once
#include "frontend/SkinSteps.h"

namespace wopple {

// The look of the two dialogs that pay diamonds, which are alike row for row: the box, the
// "got it" button and the reward message. Each dialog has its own type of it (the tag only
// tells them apart), applied each time its dialog opens.
template <class DialogTag>
class RewardDialogLightDetector : public Skin {
 public:
  static void DeclareFields(FieldList<RewardDialogLightDetector>& f) {
    DeclareRows(f, {"dialogImage", "gotItBtnImage", "rewardDiamondMessageText"});
  }
};

struct MissionCompleteDialogTag;
struct DiamondsRewardDialogTag;
using MissionCompleteLightModeDetector = RewardDialogLightDetector<MissionCompleteDialogTag>;
using DiamondsRewardLightModeDetector = RewardDialogLightDetector<DiamondsRewardDialogTag>;

}  // namespace wopple
