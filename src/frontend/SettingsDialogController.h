#pragma once
#include "frontend/GameOverLightDetector.h"
#include "frontend/MainMenuLightDetector.h"
#include "frontend/SettingsLightModeDetector.h"
#include "panels/GameOverPanelController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace wopple {

// The settings dialog over the main menu or the results panel: the sound switch, the music and
// effects volumes, the ghost switch (the best run's ghost in a run), the look switch, the like and
// rate links, and the close button. It keeps nothing of its own: the switches and sliders show the
// current settings each time it opens; a switch is stored at once, a volume is heard while it is dragged and stored when let go.
// Its buttons are found by name in its box: "Dialog/Close", "Dialog/Like" and "Dialog/Rate".
class SettingsDialogController : public Behaviour {
 public:
  void Init();
  void OnSoundToggleClick();
  // A volume slider moved (0..1): heard at once. Done (let go, or a nudge): stored; the effects
  // volume then plays the click at its new loudness.
  void OnMusicVolumeChanged(float value);
  void OnEffectsVolumeChanged(float value);
  void OnMusicVolumeCommitted(float value);
  void OnEffectsVolumeCommitted(float value);
  void OnGhostToggleClick();
  void OnLightModeToggleClick();
  void OnFacebookLikeButtonClick();
  void OnRateGameButtonClick();
  void OnCloseButtonClick();

  void Awake() override;
  void OnEnable() override { Init(); }

  static void DeclareFields(FieldList<SettingsDialogController>& f);

 private:
  void PlayClick();
  void Open(const std::string& url);

  Ref<SettingsLightModeDetector> settingsLightModeDetector;
  Ref<Toggle> soundToggle;
  Ref<Toggle> ghostToggle;
  Ref<Toggle> lightModeToggle;
  Ref<Slider> musicSlider;
  Ref<Slider> effectsSlider;
  Ref<MainMenuLightDetector> mainMenuLightDetector;
  Ref<GameOverLightDetector> gameOverLightDetector;
  Ref<GameOverPanelController> gameOverPanelController;
};

}  // namespace wopple
