#include "panels/PausePanelController.h"

#include "balls/ThemeManager.h"
#include "core/ScreenController.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "shared/GameHUDPanelController.h"
#include "shared/GameManager.h"
#include "shared/PanelWiring.h"
#include "shared/ScreenMessage.h"
#include "platform/audio/Audio.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "stats/RunTally.h"
#include "stats/Stats.h"

namespace wopple {

using C = GameConstants;

namespace {
const std::array<PanelButton<PausePanelController>, 3> kButtons{{
    {"Box/ResumeButton", &PausePanelController::OnResumeButtonClick},
    {"Box/RestartButton", &PausePanelController::OnRestartButtonClick},
    {"Box/MenuButton", &PausePanelController::OnMenuButtonClick},
}};
}  // namespace

void PausePanelController::DeclareFields(FieldList<PausePanelController>& f) {
  f.Add("pauseBox", &PausePanelController::pauseBox)
      .Add("countText", &PausePanelController::countText)
      .Add("pauseButtonController", &PausePanelController::pauseButtonController)
      .AllRequired();
  DeclareButtons(f, kButtons);
}

void PausePanelController::Awake() { BindButtons(*this, kButtons); }

// The game time stops with the panel's opening; the panel's own motion runs on wall-clock time.
void PausePanelController::Init() {
  GameTime& time = world().time();
  if (!timeStopped) {
    timeScaleBefore = time.timeScale;
    time.timeScale = 0;
    timeStopped = true;
    // The run's tune waits with the run; the buttons' clicks still sound.
    if (Audio* audio = world().GetService<Audio>()) audio->HoldGroup(SoundGroup::Music, true);
  }
  ShowButtons();
}

// However the panel closes (the count's end, a restart, the menu), the game time runs again.
void PausePanelController::OnDisable() {
  count = {};
  if (timeStopped) {
    world().time().timeScale = timeScaleBefore;
    if (Audio* audio = world().GetService<Audio>()) audio->HoldGroup(SoundGroup::Music, false);
  }
  timeStopped = false;
}

void PausePanelController::ShowButtons() {
  if (count) StopCoroutine(count);
  count = {};
  SetShown(pauseBox, true);
  if (countText) countText->gameObject().SetActive(false);
}

void PausePanelController::OnResumeButtonClick() {
  PlayButtonClick();
  if (Counting()) return;
  SetShown(pauseBox, false);
  if (countText) countText->gameObject().SetActive(true);
  count = StartCoroutine(CountDown());
}

Routine PausePanelController::CountDown() {
  for (int n = COUNT_FROM; n >= 1; --n) {
    Show(countText, std::to_string(n));
    co_await WaitForRealSeconds(COUNT_STEP);
  }
  count = {};
  SendScreenMessage(world(), C::ACTIVATE_PAUSE_PANEL, false);
}

void PausePanelController::OnRestartButtonClick() {
  PlayButtonClick();
  LeaveRun(false);
}

void PausePanelController::OnMenuButtonClick() {
  PlayButtonClick();
  LeaveRun(true);
}

void PausePanelController::LeaveRun(bool toMenu) {
  if (PauseButtonController* keys = pauseButtonController.Get()) keys->LeaveRun(toMenu);
}

void PauseButtonController::Update() {
  const Input* input = world().GetService<Input>();
  PausePanelController* panel = pausePanel.Get();
  if (!input || !panel) return;
  const bool key = input->GetKeyDown(Key::P);
  const bool lost = input->FocusLost();
  if (panel->gameObject().activeInHierarchy()) {
    pauseWanted = false;
    if (panel->Counting() && (key || lost)) panel->ShowButtons();
    else if (key) panel->OnResumeButtonClick();
    return;
  }
  if (key || lost) pauseWanted = true;
  const GameObject* flash = flashImageObj.Get();
  if (flash && flash->activeInHierarchy()) return;  // a run's start: the pause waits for the picture
  if (pauseWanted && screenController && screenController->CanPause())
    SendScreenMessage(world(), C::ACTIVATE_PAUSE_PANEL, true);
  pauseWanted = false;
}

// Nothing of the run left is stored: the balance goes back to the stored one, the score to 0,
// and the next run may be continued once again.
void PauseButtonController::LeaveRun(bool toMenu) {
  if (GameManager* game = GameManager::Instance()) {
    // The stats keep the run as played, left by the player; its diamonds were not kept.
    RunTally::Stopped(world().time().time, "quit");
    if (auto run = RunTally::Take(game->Score(), game->LastTravelDistance(), DataStorage::RetrieveCollectedDiamonds()))
      Stats::AddRun(*run);
    game->CollectedDiamonds(DataStorage::RetrieveCollectedDiamonds());
    game->Score(0);
    game->IsGameContinue(false);
    game->AlreadyGameContinued(false);
  }
  SetShown(flashImageObj, true);
  SendScreenMessage(world(), C::ACTIVATE_PAUSE_PANEL, false);
  SendScreenMessage(world(), C::ACTIVATE_GAME_PLAY, false);
  StartCoroutine(toMenu ? LoadMainMenu() : LoadNewGamePlay());
}

// As the results panel's retry: a new track look, a fresh run, the HUD showing the balance again.
Routine PauseButtonController::LoadNewGamePlay() {
  co_await WaitForSeconds(LOAD_DELAY);
  if (auto* themes = ThemeManager::Instance()) themes->ChangePlatformTheme();
  SendScreenMessage(world(), C::ACTIVATE_GAME_PLAY, true);
  SendScreenMessage(world(), C::ACTIVATE_GAME_HUD_PANEL, true);
  if (auto* hud = GameHUDPanelController::Instance()) hud->Init();
}

Routine PauseButtonController::LoadMainMenu() {
  co_await WaitForSeconds(LOAD_DELAY);
  SendScreenMessage(world(), C::ACTIVATE_GAME_HUD_PANEL, false);
  SendScreenMessage(world(), C::ACTIVATE_MAIN_MENU_PANEL, true);
}

}  // namespace wopple
