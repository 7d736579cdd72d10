#pragma once
#include "frontend/EntryMotion.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// The continue dialog grows in each time it opens; its heart beats from the dialog's creation
// on, shown or not, and is never stopped.
class ContinueGameAnimation : public Behaviour {
 public:
  void StoreInitialPositions();
  void StartPlayingAnimation() { entry.Add(Grow(continueGameDialog, Vec3(1), 0.5f, 0)); }
  // Only the dialog goes back; the heart keeps beating.
  void RestoreObjectsPosition() {
    entry.StopAll();
    ScaleTo(continueGameDialog, initialContinueGameDialogScale);
  }

  void Awake() override { StoreInitialPositions(); }
  void OnEnable() override { StartPlayingAnimation(); }
  void OnDisable() override { RestoreObjectsPosition(); }

  static void DeclareFields(FieldList<ContinueGameAnimation>& f) {
    f.Add("continueGameDialog", &ContinueGameAnimation::continueGameDialog)
        .Add("heart", &ContinueGameAnimation::heart);
  }

 private:
  Vec3 initialContinueGameDialogScale{1};
  ObjectRef continueGameDialog;
  ObjectRef heart;
  EntryTweens entry;
  Tween heartPulse;
};

}  // namespace wopple
