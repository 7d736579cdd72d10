#pragma once
#include "frontend/GameOverLightDetector.h"
#include "frontend/MainMenuLightDetector.h"
#include "frontend/SettingsLightModeDetector.h"
#include "panels/GameOverPanelController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Toggle.h"

namespace wopple {

// The settings dialog over the main menu or the results panel: the sound switch, the look
// switch, the like and rate links, and the close button. It keeps nothing of its own: both
// switches show the current settings each time it opens, and a change is stored at once.
// Its buttons are found by name in its box: "Dialog/Close", "Dialog/Like" and "Dialog/Rate".
class SettingsDialogController : public Behaviour {
 public:
  void Init();
  void OnSoundToggleClick();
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
  Ref<Toggle> lightModeToggle;
  Ref<MainMenuLightDetector> mainMenuLightDetector;
  Ref<GameOverLightDetector> gameOverLightDetector;
  Ref<GameOverPanelController> gameOverPanelController;
};

}  // namespace wopple
