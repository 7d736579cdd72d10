/*
 * Slides the settings dialog to height 0 on each enable and puts it back on disable. Awake has to
 * store the resting place before the first slide, as every later opening starts from there.
 */
#pragma once
#include "frontend/EntryMotion.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UIRect.h"

namespace wopple {

// The settings dialog rises into the middle of the screen each time it opens.
class SettingsAnimation : public Behaviour {
 public:
  void StoreInitialPositions() { initialSettingsDialogPos = AnchoredPositionOf(settingsDialog); }
  void StartPlayingAnimation() { entry.Add(SlideY(settingsDialog, 0, 0.5f, 0)); }
  void RestoreObjectsPosition() {
    // Stopped before the dialog is placed, or a slide still running could move it off its resting
    // place again.
    entry.StopAll();
    PlaceAt(settingsDialog, initialSettingsDialogPos);
  }

  void Awake() override { StoreInitialPositions(); }
  void OnEnable() override { StartPlayingAnimation(); }
  void OnDisable() override { RestoreObjectsPosition(); }

  static void DeclareFields(FieldList<SettingsAnimation>& f) {
    f.Add("settingsDialog", &SettingsAnimation::settingsDialog);
  }

 private:
  Vec2 initialSettingsDialogPos{0};
  Ref<UIRect> settingsDialog;
  EntryTweens entry;
};

}  // namespace wopple
