#pragma once
#include "frontend/EntryMotion.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// A dialog that grows from its resting size to full size, with a slight overshoot, each time it
// opens, and is put straight back to its resting size when it closes. The dialogs differ only
// in the name content gives their box, the wait before the growth and whether it grows on
// wall-clock time (a dialog that stops the game time), which `Dialog` holds.
template <class Dialog>
class GrowingDialogAnimation : public Behaviour {
 public:
  void StoreInitialPositions() { initialDialogScale = LocalScaleOf(dialog); }
  void StartPlayingAnimation() {
    Tween growth = Grow(dialog, Vec3(1), kDialogGrowSeconds, Dialog::kDelay);
    if constexpr (Dialog::kUnscaled) growth.SetUnscaled();
    entry.Add(growth);
  }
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
  static constexpr bool kUnscaled = false;
};
// The reward dialog waits 0.2 s before it grows; the other dialogs grow at once.
struct DiamondsRewardDialogGrowth {
  static constexpr const char* kElement = "diamondsRewardDialog";
  static constexpr float kDelay = 0.2f;
  static constexpr bool kUnscaled = false;
};
struct QuitDialogGrowth {
  static constexpr const char* kElement = "quitGameDialog";
  static constexpr float kDelay = 0;
  static constexpr bool kUnscaled = false;
};
// The pause panel grows while the game time stands still.
struct PauseDialogGrowth {
  static constexpr const char* kElement = "pauseDialog";
  static constexpr float kDelay = 0;
  static constexpr bool kUnscaled = true;
};
struct StatsDialogGrowth {
  static constexpr const char* kElement = "statsDialog";
  static constexpr float kDelay = 0;
  static constexpr bool kUnscaled = false;
};
struct TrackCodeDialogGrowth {
  static constexpr const char* kElement = "trackCodeDialog";
  static constexpr float kDelay = 0;
  static constexpr bool kUnscaled = false;
};
using MissionCompleteAnimation = GrowingDialogAnimation<MissionCompleteDialogGrowth>;
using DiamondsRewardAnimation = GrowingDialogAnimation<DiamondsRewardDialogGrowth>;
using QuitAnimation = GrowingDialogAnimation<QuitDialogGrowth>;
using PauseAnimation = GrowingDialogAnimation<PauseDialogGrowth>;
using StatsAnimation = GrowingDialogAnimation<StatsDialogGrowth>;
using TrackCodeAnimation = GrowingDialogAnimation<TrackCodeDialogGrowth>;

}  // namespace wopple
