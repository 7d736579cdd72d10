#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// On the main camera: the one place that shows and hides panels and dialogs, creates and destroys
// the game-play object, and records which screen the back key acts on. Everyone else sends it a
// screen message ("ActivateGamePlay", true).
class ScreenController : public Behaviour {
 public:
  enum class SceneType {
    MAIN_MENU_PANEL = 0,
    GAME_PLAY = 1,
    GAME_OVER_PANEL = 2,
    QUIT_DIALOG = 3,
    BALLS_PANEL = 5,
    SETTINGS_DIALOG = 6,
    MISSION_COMPLETE_DIALOG = 7,
    GAME_CONTINUE_DIALOG = 8,
    DIAMONDS_REWARD_DIALOG = 9,
    SPLASH_PANEL = 10,
    STATS_DIALOG = 11,
    TRACK_CODE_DIALOG = 12,
  };
  static inline SceneType sceneType = SceneType::MAIN_MENU_PANEL;

  void ActivateMainMenuPanel(bool on);
  void ActivateGameOverPanel(bool on);
  void ActivateGamePlay(bool on);
  void ActivateQuitPanel(bool on);
  void ActivateGameHUDPanel(bool on);
  void ActivateSettingsDialog(bool on);
  void ActivateBallsShopPanel(bool on);
  void ActivateMissionCompleteDialog(bool on);
  void ActivateGameContinueDialog(bool on);
  void ActivateGameSplashPanel(bool on);
  void ActivateDiamondsRewardDialog(bool on);
  void ActivateStatsDialog(bool on);
  void ActivateTrackCodeDialog(bool on);
  // Opens only during a run being played, and never while a video holds the game time; the back
  // key keeps acting on the run (nothing).
  void ActivatePausePanel(bool on);
  // Whether a run is being played now, so that it may pause.
  bool CanPause() const;

  void Awake() override;

  static void DeclareFields(FieldList<ScreenController>& f) {
    f.Add("mainMenuPanel", &ScreenController::mainMenuPanel)
        .Add("gameOverPanel", &ScreenController::gameOverPanel)
        .Add("gamePlayPref", &ScreenController::gamePlayPref)
        .Add("gameHUDPanel", &ScreenController::gameHUDPanel)
        .Add("quitGamePanel", &ScreenController::quitGamePanel)
        .Add("gameUIEnvironmentObj", &ScreenController::gameUIEnvironmentObj)
        .Add("settingsDialog", &ScreenController::settingsDialog)
        .Add("ballsShopPanel", &ScreenController::ballsShopPanel)
        .Add("missionCompleteDialog", &ScreenController::missionCompleteDialog)
        .Add("gameContinueDialog", &ScreenController::gameContinueDialog)
        .Add("gameSplashPanel", &ScreenController::gameSplashPanel)
        .Add("diamondsRewardDialog", &ScreenController::diamondsRewardDialog)
        .Add("pausePanel", &ScreenController::pausePanel)
        .Add("statsDialog", &ScreenController::statsDialog)
        .Add("trackCodeDialog", &ScreenController::trackCodeDialog);
  }

 private:
  // Dialogs closed from either base screen hand the back key to the results panel's rule.
  static void SetOnTrue(bool on, SceneType type) { if (on) sceneType = type; }
  static void SetBoth(bool on, SceneType type) { sceneType = on ? type : SceneType::GAME_OVER_PANEL; }

  ObjectRef mainMenuPanel;
  ObjectRef gameOverPanel;
  const Prototype* gamePlayPref = nullptr;
  ObjectRef gameHUDPanel;
  ObjectRef quitGamePanel;
  ObjectRef gameUIEnvironmentObj;
  ObjectRef settingsDialog;
  ObjectRef ballsShopPanel;
  ObjectRef missionCompleteDialog;
  ObjectRef gameContinueDialog;
  ObjectRef gameSplashPanel;
  ObjectRef diamondsRewardDialog;
  ObjectRef pausePanel;
  ObjectRef statsDialog;
  ObjectRef trackCodeDialog;
};

}  // namespace wopple
