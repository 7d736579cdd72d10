#include "panels/MainMenuPanelController.h"

#include "core/CameraFollow.h"
#include "shared/DataStorage.h"
#include "shared/RunSeed.h"
#include "shared/TrackCode.h"
#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "shared/ScreenMessage.h"
#include "core/WarpParticleFollow.h"
#include "shared/MissionManager.h"
#include "services/GameLinks.h"
#include "services/GPGController.h"
#include "services/ScreenshotShare.h"
#include "shared/PanelWiring.h"
#include "shared/TapReach.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UIInput.h"

namespace wopple {

using C = GameConstants;

namespace {
const std::array<PanelButton<MainMenuPanelController>, 8> kButtons{{
    {"Buttons/BallsButton", &MainMenuPanelController::OnBallsButtonClick},
    {"Buttons/SettingsButton", &MainMenuPanelController::OnSettingsButtonClick},
    {"Buttons/LeaderboardButton", &MainMenuPanelController::OnLeaderboardButtonClick},
    {"Buttons/RateButton", &MainMenuPanelController::OnRateGameButtonClick},
    {"Buttons/ShareButton", &MainMenuPanelController::OnShareButtonClick},
    {"StatsButton", &MainMenuPanelController::OnStatsButtonClick},
    // After the row of buttons, so the pad's focus starts on the row as before.
    {"DailyButton", &MainMenuPanelController::OnDailyButtonClick},
    {"CodeButton", &MainMenuPanelController::OnCodeButtonClick},
}};
}  // namespace

void MainMenuPanelController::DeclareFields(FieldList<MainMenuPanelController>& f) {
  f.Add("diamondsText", &MainMenuPanelController::diamondsText)
      .Add("bestScoreText", &MainMenuPanelController::bestScoreText)
      .Add("flagImageObj", &MainMenuPanelController::flagImageObj)
      .Add("exclamationObj", &MainMenuPanelController::exclamationObj);
  DeclareButtons(f, kButtons);
}

void MainMenuPanelController::Awake() {
  BindButtons(*this, kButtons);
}

// The menu opens once per application run, so this is where stored progress first reaches memory.
void MainMenuPanelController::Init() {
  UpdateCollectedDiamonds();
  if (auto* game = GameManager::Instance()) game->IsLightMode(DataStorage::RetrieveEnableLightMode() == C::GAME_ON);
  Show(bestScoreText, std::to_string(DataStorage::RetrieveBestScore()));
  if (GameObject* camera = world().FindWithTag("MainCamera"))
    if (auto* follow = camera->GetComponent<CameraFollow>()) follow->ResetCamera();
  if (GameObject* warp = world().FindWithTag("WarpParticle"))
    if (auto* particles = warp->GetComponent<WarpParticleFollow>()) particles->ResetParticleSystem();
  // The first ball is owned on every installation. Stored only when the store does not say so
  // already: the menu opens after every run, and each write is a transaction and a sync of the
  // store's log at the end of the frame (1.1 ms of the menu's first frame).
  if (DataStorage::RetrieveBallPurchased(0) != 1) DataStorage::StoreBallPurchased(0, 1);
  if (auto* missions = MissionManager::Instance())
    missions->CurrentMissionNumber(DataStorage::RetrieveCurrentMissionNumber());
}

void MainMenuPanelController::UpdateCollectedDiamonds() {
  const int balance = DataStorage::RetrieveCollectedDiamonds();
  if (auto* game = GameManager::Instance()) game->CollectedDiamonds(balance);
  Show(diamondsText, std::to_string(balance));
  SetShown(exclamationObj, false);
  if (balance > BADGE_BALANCE) SetShown(exclamationObj, true);
}

bool MainMenuPanelController::IsPointerOverUIObject() const {
  const auto* ui = world().GetService<UIInput>();
  return ui && ui->IsPointerOverUIObject();
}

// The tap test: a press that lands on no interface element starts a run. Once a start is under
// way the flash covers the screen and is itself such an element, so a second tap starts nothing.
//
// Space and Enter start a run as such a tap does, while a tap on the middle of the screen would
// reach the menu: not under a dialog, the ball collection, the flash or a video.
void MainMenuPanelController::Update() {
  const Input* input = world().GetService<Input>();
  if (!input) return;
  if (input->GetMouseButtonDown(0) && !IsPointerOverUIObject()) {
    OnPlayButtonClick();
    return;
  }
  if (!input->GetKeyDown(Key::Space) && !input->GetKeyDown(Key::Return)) return;
  const GameObject* top = TopmostAt(world(), input->screenSize() * 0.5f);
  if (!top || IsUnder(*top, gameObject())) OnPlayButtonClick();
}

void MainMenuPanelController::OnPlayButtonClick() {
  PlayButtonClick();
  SetShown(flagImageObj, true);
  StartCoroutine(LoadGamePlay());
}

// Unlike a retry or a continuation, this start keeps the track look drawn at launch.
Routine MainMenuPanelController::LoadGamePlay() {
  co_await WaitForSeconds(LOAD_GAME_PLAY_DELAY);
  SendScreenMessage(world(), C::ACTIVATE_GAME_PLAY, true);
  SendScreenMessage(world(), C::ACTIVATE_GAME_HUD_PANEL, true);
  SendScreenMessage(world(), C::ACTIVATE_MAIN_MENU_PANEL, false);
}

// The day's run: the same track for everyone on this day (UTC), with a best of its own.
void MainMenuPanelController::OnDailyButtonClick() {
  const int64_t today = TodayUtc();
  RunSeed::AskDaily(DailySeed(today), static_cast<int>(today));
  OnPlayButtonClick();
}

// A track shared by its code: typed in a dialog of its own.
void MainMenuPanelController::OnCodeButtonClick() {
  PlayButtonClick();
  SendScreenMessage(world(), C::ACTIVATE_TRACK_CODE_DIALOG, true);
}

void MainMenuPanelController::OnBallsButtonClick() {
  PlayButtonClick();
  SendScreenMessage(world(), C::ACTIVATE_BALLS_SHOP_PANEL, true);
}

void MainMenuPanelController::OnStatsButtonClick() {
  PlayButtonClick();
  SendScreenMessage(world(), C::ACTIVATE_STATS_DIALOG, true);
}

void MainMenuPanelController::OnSettingsButtonClick() {
  PlayButtonClick();
  SendScreenMessage(world(), C::ACTIVATE_SETTINGS_DIALOG, true);
}

void MainMenuPanelController::OnLeaderboardButtonClick() {
  PlayButtonClick();
  if (auto* games = GPGController::Instance()) games->ShowLeaderboard();
}

void MainMenuPanelController::OnRateGameButtonClick() {
  PlayButtonClick();
  OpenStorePage(world());
}

void MainMenuPanelController::OnShareButtonClick() {
  PlayButtonClick();
  StartCoroutine(TakeSSAndShare());
}

}  // namespace wopple
