/*
 * Serves the screen messages: each one shows or hides a panel, or creates or destroys the run
 * object, and many also write the static sceneType. Some record their screen only when turned on,
 * the SetBoth dialogs also record GAME_OVER_PANEL when turned off, and the rest leave it alone.
 * CanPause reads that record back, so the order in which messages arrive matters as much as their
 * content.
 */
#include "core/ScreenController.h"

#include <spdlog/spdlog.h>

#include "shared/GameConstants.h"
#include "core/GameController.h"
#include "shared/PanelWiring.h"
#include "platform/engine/World.h"

namespace wopple {

using C = GameConstants;
using T = ScreenController::SceneType;

// A new panel needs a line here as well as its field in DeclareFields.
void ScreenController::Awake() {
  OnMessage(C::ACTIVATE_MAIN_MENU_PANEL, &ScreenController::ActivateMainMenuPanel);
  OnMessage(C::ACTIVATE_GAME_OVER_PANEL, &ScreenController::ActivateGameOverPanel);
  OnMessage(C::ACTIVATE_GAME_PLAY, &ScreenController::ActivateGamePlay);
  OnMessage(C::ACTIVATE_QUIT_PANEL, &ScreenController::ActivateQuitPanel);
  OnMessage(C::ACTIVATE_GAME_HUD_PANEL, &ScreenController::ActivateGameHUDPanel);
  OnMessage(C::ACTIVATE_SETTINGS_DIALOG, &ScreenController::ActivateSettingsDialog);
  OnMessage(C::ACTIVATE_BALLS_SHOP_PANEL, &ScreenController::ActivateBallsShopPanel);
  OnMessage(C::ACTIVATE_MISSION_COMPLETE_DIALOG, &ScreenController::ActivateMissionCompleteDialog);
  OnMessage(C::ACTIVATE_GAME_CONTINUE_DIALOG, &ScreenController::ActivateGameContinueDialog);
  OnMessage(C::ACTIVATE_GAME_SPLASH_PANEL, &ScreenController::ActivateGameSplashPanel);
  OnMessage(C::ACTIVATE_DIAMONDS_REWARD_DIALOG, &ScreenController::ActivateDiamondsRewardDialog);
  OnMessage(C::ACTIVATE_PAUSE_PANEL, &ScreenController::ActivatePausePanel);
  OnMessage(C::ACTIVATE_STATS_DIALOG, &ScreenController::ActivateStatsDialog);
  OnMessage(C::ACTIVATE_TRACK_CODE_DIALOG, &ScreenController::ActivateTrackCodeDialog);
}

void ScreenController::ActivateMainMenuPanel(bool on) {
  SetShown(gameUIEnvironmentObj, on);
  SetShown(mainMenuPanel, on);
  // Hiding the menu leaves the record as it was; the next screen to open must write its own.
  SetOnTrue(on, T::MAIN_MENU_PANEL);
}

void ScreenController::ActivateGameOverPanel(bool on) {
  SetShown(gameOverPanel, on);
  SetOnTrue(on, T::GAME_OVER_PANEL);
}

void ScreenController::ActivateGamePlay(bool on) {
  if (on) {
    // Always a new run at the origin, not under any parent.
    if (gamePlayPref) world().Instantiate(*gamePlayPref, Vec3(0), Quat(1, 0, 0, 0));
    else spdlog::error("the screen switcher has no game-play template");
  } else if (GameController* run = GameController::Instance()) {
    // The controller sits on the run's object, so destroying that object ends the whole run; with
    // no run there is nothing to do.
    world().Destroy(run->gameObject());
  }
  SetOnTrue(on, T::GAME_PLAY);
}

void ScreenController::ActivateQuitPanel(bool on) { SetShown(quitGamePanel, on); }
// Leaves sceneType alone: CanPause needs it to stay GAME_PLAY while the HUD is up.
void ScreenController::ActivateGameHUDPanel(bool on) { SetShown(gameHUDPanel, on); }

void ScreenController::ActivateSettingsDialog(bool on) {
  SetShown(settingsDialog, on);
  // Close one such dialog before opening the next: opening stats (11) and then closing settings
  // would leave 2, the results panel, on record.
  SetBoth(on, T::SETTINGS_DIALOG);
}

void ScreenController::ActivateBallsShopPanel(bool on) {
  SetShown(ballsShopPanel, on);
  SetBoth(on, T::BALLS_PANEL);
}

void ScreenController::ActivateMissionCompleteDialog(bool on) {
  SetShown(missionCompleteDialog, on);
  SetBoth(on, T::MISSION_COMPLETE_DIALOG);
}

void ScreenController::ActivateGameContinueDialog(bool on) { SetShown(gameContinueDialog, on); }
void ScreenController::ActivateGameSplashPanel(bool on) { SetShown(gameSplashPanel, on); }

void ScreenController::ActivateDiamondsRewardDialog(bool on) {
  SetShown(diamondsRewardDialog, on);
  SetBoth(on, T::DIAMONDS_REWARD_DIALOG);
}

void ScreenController::ActivateStatsDialog(bool on) {
  SetShown(statsDialog, on);
  SetBoth(on, T::STATS_DIALOG);
}

// Opened from the main menu only, so closing it hands the back key back to the menu.
void ScreenController::ActivateTrackCodeDialog(bool on) {
  SetShown(trackCodeDialog, on);
  // Unlike SetBoth, closing records 0, the main menu.
  sceneType = on ? T::TRACK_CODE_DIALOG : T::MAIN_MENU_PANEL;
}

// A run is being played: its ball rolls (not in the crash's half second, the continue dialog or
// the results), the run's screen is in front and no video holds the game time.
bool ScreenController::CanPause() const {
  return GameController::isGameRunning && GameController::Instance() && sceneType == T::GAME_PLAY &&
         world().time().timeScale > 0;
}

void ScreenController::ActivatePausePanel(bool on) {
  // Only opening is refused. CanPause is false while the game time stands still, so testing it on
  // closing too would keep the panel up.
  if (on && !CanPause()) return;
  SetShown(pausePanel, on);
}

}  // namespace wopple
