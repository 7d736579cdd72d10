#include "panels/ContinueGameDialogController.h"

#include "balls/ThemeManager.h"
#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "shared/ScreenMessage.h"
#include "shared/MissionManager.h"
#include "shared/PanelWiring.h"
#include "panels/VideoReward.h"
#include "platform/engine/World.h"
#include "services/AdMobAdsController.h"

namespace wopple {

using C = GameConstants;

namespace {
const std::array<PanelButton<ContinueGameDialogController>, 2> kButtons{{
    {"Box/NoThanksButton", &ContinueGameDialogController::OnNoThanksButtonClick},
    {"Box/WatchVideoButton", &ContinueGameDialogController::OnWatchVideoButtonClick},
}};
}  // namespace

void ContinueGameDialogController::DeclareFields(FieldList<ContinueGameDialogController>& f) {
  f.Add("heartFillImage", &ContinueGameDialogController::heartFillImage)
      .Add("flashImageObj", &ContinueGameDialogController::flashImageObj)
      .Needs<GameManager>();
  DeclareButtons(f, kButtons);
}

void ContinueGameDialogController::Awake() {
  BindButtons(*this, kButtons);
}

void ContinueGameDialogController::Init() {
  if (heartFillImage) heartFillImage->SetFillAmount(1);
  counter = StartCoroutine(StartContinueGameCounter());
  ListenToVideoReward(*this, true, subscribed);
}

void ContinueGameDialogController::OnDisable() { ListenToVideoReward(*this, false, subscribed); }

void ContinueGameDialogController::StopCounter() {
  if (counter) StopCoroutine(counter);
  counter = {};
}

// Scaled game time drains the heart, so it stands still while a video is on screen. In the frame
// of activation the heart is only tested.
Routine ContinueGameDialogController::StartContinueGameCounter() {
  float fill = 1;  // the heart's amount, also kept here for a dialog without a heart image
  for (bool first = true;; first = false) {
    if (heartFillImage) fill = heartFillImage->fillAmount();
    if (!first) {
      fill -= world().time().deltaTime * (1 / HEART_FILL_TIME);
      if (heartFillImage) {
        heartFillImage->SetFillAmount(fill);
        fill = heartFillImage->fillAmount();
      }
    }
    if (fill <= 0) break;
    co_await NextFrame();
  }
  counter = {};
  SendScreenMessage(world(), C::ACTIVATE_GAME_CONTINUE_DIALOG, false);
  SendScreenMessage(world(), C::ACTIVATE_GAME_OVER_PANEL, true);
}

void ContinueGameDialogController::OnNoThanksButtonClick() {
  PlayButtonClick();
  StopCounter();
  SendScreenMessage(world(), C::ACTIVATE_GAME_CONTINUE_DIALOG, false);
  SendScreenMessage(world(), C::ACTIVATE_GAME_OVER_PANEL, true);
}

// The countdown goes on: it freezes while the video shows and resumes if it closes unrewarded.
void ContinueGameDialogController::OnWatchVideoButtonClick() {
  PlayButtonClick();
  if (auto* ads = AdMobAdsController::Instance()) ads->ShowAdmobRewardBasedVideo();
}

void ContinueGameDialogController::HandleRewardBasedVideoRewarded(RewardBasedVideoAd&, const Reward& reward) {
  LogVideoReward(reward);
  if (auto* missions = MissionManager::Instance(); missions && missions->CurrentMissionNumber() == MissionManager::CONTINUE_GAME_MISSION)
    missions->ContinueGame(true);
  StopCounter();
  GameManager& game = *GameManager::Instance();
  game.IsGameContinue(true);
  game.AlreadyGameContinued(true);
  SetShown(flashImageObj, true);
  SendScreenMessage(world(), C::ACTIVATE_GAME_PLAY, false);  // the crashed run goes, effects and all
  StartCoroutine(LoadNewGamePlay());
}

// The reward comes while the video is still up: the half second counts from its closing.
Routine ContinueGameDialogController::LoadNewGamePlay() {
  co_await WaitForSeconds(LOAD_GAME_PLAY_DELAY);
  if (auto* themes = ThemeManager::Instance()) themes->ChangePlatformTheme();  // a new track look
  SendScreenMessage(world(), C::ACTIVATE_GAME_PLAY, true);
  SendScreenMessage(world(), C::ACTIVATE_GAME_HUD_PANEL, true);
  SendScreenMessage(world(), C::ACTIVATE_GAME_CONTINUE_DIALOG, false);
}

}  // namespace wopple
