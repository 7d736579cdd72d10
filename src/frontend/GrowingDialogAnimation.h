#pragma once
#include "frontend/EntryMotion.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// A dialog that grows from its resting size to full size, with a slight overshoot, each time it
// opens, and is put straight back to its resting size when it closes. The dialogs differ only
// in the name content gives their box and in the wait before the growth, which `Dialog` holds.
template <class Dialog>
class GrowingDialogAnimation : public Behaviour {
 public:
  void StoreInitialPositions() { initialDialogScale = LocalScaleOf(dialog); }
  void StartPlayingAnimation() { entry.Add(Grow(dialog, Vec3(1), 0.5f, Dialog::kDelay)); }
  void RestoreObjectsPosition() {
    entry.StopAll();
    ScaleTo(dialog, initialDialogScale);
  }

  void Awake() override { StoreInitialPositions(); }
  void OnEnable() override { StartPlayingAnimation(); }
  void OnDisable() override { RestoreObjectsPosition(); }

  static void DeclareFields(FieldList<GrowingDialogAnimation>& f) {
    f.Add(Dialog::kElement, &GrowingDialogAnimation::dialog);
  }

 private:
  Vec3 initialDialogScale{1};
  ObjectRef dialog;
  EntryTweens entry;
};

struct MissionCompleteDialogGrowth {
  static constexpr const char* kElement = "missionCompleteDialog";
  static constexpr float kDelay = 0;
};
// The reward dialog waits 0.2 s before it grows; the other dialogs grow at once.
struct DiamondsRewardDialogGrowth {
  static constexpr const char* kElement = "diamondsRewardDialog";
  static constexpr float kDelay = 0.2f;
};
struct QuitDialogGrowth {
  static constexpr const char* kElement = "quitGameDialog";
  static constexpr float kDelay = 0;
};
using MissionCompleteAnimation = GrowingDialogAnimation<MissionCompleteDialogGrowth>;
using DiamondsRewardAnimation = GrowingDialogAnimation<DiamondsRewardDialogGrowth>;
using QuitAnimation = GrowingDialogAnimation<QuitDialogGrowth>;

}  // namespace wopple
