#include "panels/GameOverPanelController.h"

#include <algorithm>

#include <cmath>

#include "balls/ThemeManager.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "core/ScreenController.h"
#include "shared/ScreenMessage.h"
#include "shared/MissionManager.h"
#include "services/GameLinks.h"
#include "services/GPGController.h"
#include "services/ScreenshotShare.h"
#include "shared/PanelWiring.h"
#include "shared/TapReach.h"
#include "shared/RunSeed.h"
#include "shared/TrackCode.h"
#include "panels/VideoReward.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UITweens.h"
#include "services/AdMobAdsController.h"
#include "stats/RunTally.h"
#include "stats/Stats.h"

namespace wopple {

using C = GameConstants;

namespace {
const std::array<PanelButton<GameOverPanelController>, 7> kButtons{{
    {"RetryButton", &GameOverPanelController::OnRetryButtonClick},
    {"Buttons/ShareButton", &GameOverPanelController::OnShareButtonClick},
    {"Buttons/LeaderboardButton", &GameOverPanelController::OnLeaderboardButtonClick},
    {"BallsButton", &GameOverPanelController::OnBallsButtonClick},
    {"Buttons/SettingsButton", &GameOverPanelController::OnSettingsButtonClick},
    {"Buttons/RateButton", &GameOverPanelController::OnRateGameButtonClick},
    {"EarnDiamondsButton", &GameOverPanelController::OnEarnDiamondsButtonClick},
}};
}  // namespace

void GameOverPanelController::DeclareFields(FieldList<GameOverPanelController>& f) {
  f.Add("scoreText", &GameOverPanelController::scoreText)
      .Add("bestScoreText", &GameOverPanelController::bestScoreText)
      .Add("trackCodeText", &GameOverPanelController::trackCodeText)
      .Add("missionNumberText", &GameOverPanelController::missionNumberText)
      .Add("missionDescText", &GameOverPanelController::missionDescText)
      .Add("totalDiamondsText", &GameOverPanelController::totalDiamondsText)
      .Add("flagImageObj", &GameOverPanelController::flagImageObj)
      .Add("missionContainer", &GameOverPanelController::missionContainer)
      .Add("exclamationObj", &GameOverPanelController::exclamationObj)
      .Add("crownObj", &GameOverPanelController::crownObj)
      .Needs<GameManager>();
  DeclareButtons(f, kButtons);
}

void GameOverPanelController::Awake() {
  BindButtons(*this, kButtons);
}

void GameOverPanelController::Init() {
  GameManager& game = *GameManager::Instance();
  // The balance and a new best are stored together: stopped at any instant, the game keeps
  // either both old values or both new ones.
  const DataStorage::Moment results;
  // The diamonds picked up in the run reach the store here, and only here.
  DataStorage::StoreCollectedDiamonds(game.CollectedDiamonds());
  // The run's record joins the same moment: a kill right after the results loses none of it.
  if (auto run = RunTally::Take(game.Score(), game.LastTravelDistance(), game.CollectedDiamonds())) Stats::AddRun(*run);
  Show(totalDiamondsText, std::to_string(game.CollectedDiamonds()));
  SendScreenMessage(world(), C::ACTIVATE_GAME_HUD_PANEL, false);
  UpdateGameScore();
  Show(trackCodeText, "Track " + TrackCode(RunSeed::current));
  ShowMission();
  game.AlreadyGameContinued(false);  // the next run may be continued once
  ShowBadge(game.CollectedDiamonds());
  if (const auto* missions = MissionManager::Instance(); missions && missions->IsMissionComplete())
    StartCoroutine(ShowMissionCompleteDialog(DIALOG_DELAY_ON_OPEN));
  ListenToVideoReward(*this, true, subscribed);
}

void GameOverPanelController::OnDisable() {
  ListenToVideoReward(*this, false, subscribed);
  dialogsOnTheirWay = 0;  // the panel's routines end with it
  retrySeen = false;
}

// Equal to the best is not a new best: nothing is stored or posted then.
void GameOverPanelController::UpdateGameScore() {
  GameManager& game = *GameManager::Instance();
  Show(scoreText, std::to_string(game.Score()));
  SetShown(crownObj, false);
  if (RunSeed::daily) {
    // The day's run keeps its own best, beside the best score and away from the leaderboard.
    const int best = DataStorage::RetrieveDailyBest(RunSeed::dailyDay);
    const bool beaten = game.Score() > best;
    if (beaten) DataStorage::StoreDailyBest(RunSeed::dailyDay, game.Score());
    Show(bestScoreText, (beaten ? "New Daily Best: " : "Daily Best: ") + std::to_string(std::max(best, game.Score())));
    SetShown(crownObj, beaten);
  } else if (game.Score() > DataStorage::RetrieveBestScore()) {
    DataStorage::StoreBestScore(game.Score());
    if (auto* games = GPGController::Instance()) games->PostBestScoreOnLeaderBoard();
    Show(bestScoreText, "New Best: " + std::to_string(DataStorage::RetrieveBestScore()));
    SetShown(crownObj, true);
  } else {
    Show(bestScoreText, "Best: " + std::to_string(DataStorage::RetrieveBestScore()));
  }
  game.Score(0);
}

void GameOverPanelController::ShowMission() {
  if (const auto* missions = MissionManager::Instance()) {
    Show(missionNumberText, "Mission - " + std::to_string(missions->CurrentMissionNumber()));
    Show(missionDescText, missions->GetCurrentMissionMessage());
  }
}

void GameOverPanelController::ShowBadge(int balance) {
  SetShown(exclamationObj, false);
  if (balance > BADGE_BALANCE) SetShown(exclamationObj, true);
}

void GameOverPanelController::CheckForMissionCompletion() {
  if (const auto* missions = MissionManager::Instance(); missions && missions->IsMissionComplete())
    StartCoroutine(ShowMissionCompleteDialog(DIALOG_DELAY_ON_CHECK));
}

// The mission is asked again when the wait ends: two checks close together must not open the
// dialog twice, or the second would pay the next mission before it was met.
Routine GameOverPanelController::ShowMissionCompleteDialog(float time) {
  ++dialogsOnTheirWay;
  co_await WaitForSeconds(time);
  --dialogsOnTheirWay;
  if (const auto* missions = MissionManager::Instance(); missions && missions->IsMissionComplete())
    SendScreenMessage(world(), C::ACTIVATE_MISSION_COMPLETE_DIALOG, true);
}

// The free gift is complete the moment it becomes current, which happens while this panel is
// open (the dialog of the mission before pays and advances). Nothing else would check then, and
// with that dialog closed by the back key the retry would stay refused: so once the panel is in
// front again, it checks as it does after the other actions.
void GameOverPanelController::Update() {
  TakeRetryKey();
  const auto* missions = MissionManager::Instance();
  if (missions && missions->CurrentMissionNumber() == MissionManager::FREE_GIFT_MISSION && missions->IsMissionComplete() &&
      dialogsOnTheirWay == 0 && ScreenController::sceneType == ScreenController::SceneType::GAME_OVER_PANEL)
    CheckForMissionCompletion();
}

// R, Space and Enter stand for the retry button. They act only when a tap on it would (no dialog,
// flash or video over it), when its retry is not refused, and once the button has come to rest
// from the panel's entry, so a key pressed at the crash cannot skip the results unseen.
void GameOverPanelController::TakeRetryKey() {
  const Input* input = world().GetService<Input>();
  const GameObject& retry = transform().Find(kButtons[0].path)->gameObject();
  const Vec2 middle = MiddleOnScreen(world(), *retry.GetComponent<UIRect>());
  constexpr float kStill = 0.5f;  // pixels: the spin and the pulse leave the middle where it is
  const bool resting = retrySeen && std::abs(middle.x - retryMiddle.x) < kStill && std::abs(middle.y - retryMiddle.y) < kStill;
  retryMiddle = middle;
  retrySeen = true;
  if (!input || !(input->GetKeyDown(Key::R) || input->GetKeyDown(Key::Space) || input->GetKeyDown(Key::Return))) return;
  if (resting && RetryAllowed() && TapReaches(world(), retry)) OnRetryButtonClick();
}

void GameOverPanelController::UpdateCollectedDiamonds() {
  const int balance = DataStorage::RetrieveCollectedDiamonds();
  GameManager::Instance()->CollectedDiamonds(balance);
  Show(totalDiamondsText, std::to_string(balance));
  ShowBadge(balance);
}

// After a mission is paid: the new balance, then the box leaves to the right and the next
// mission comes in from the left. The badge follows at the panel's next opening. Both slides
// belong to the panel: a retry that closes it mid-way leaves the box to the entry motion.
void GameOverPanelController::UpdateMissionContent() {
  Show(totalDiamondsText, std::to_string(GameManager::Instance()->CollectedDiamonds()));
  if (!missionContainer) {
    LoadNewMission();
    return;
  }
  TweenAnchoredX(*missionContainer, MISSION_BOX_OFFSCREEN_X, SLIDE_OUT_TIME)
      .SetDelay(SLIDE_OUT_DELAY)
      .SetEase(Ease::InBack)
      .SetOwner(*this)
      .SetOnComplete([this] { LoadNewMission(); });
}

void GameOverPanelController::LoadNewMission() {
  ShowMission();
  if (!missionContainer) return;
  missionContainer->anchoredPosition = {-MISSION_BOX_OFFSCREEN_X, MISSION_BOX_Y};
  TweenAnchoredX(*missionContainer, 0, SLIDE_IN_TIME).SetDelay(SLIDE_IN_DELAY).SetEase(Ease::OutBack).SetOwner(*this);
}

// A met mission must have its dialog opened (which pays it) before the next run.
bool GameOverPanelController::RetryAllowed() const {
  const auto* missions = MissionManager::Instance();
  return !(missions && missions->IsMissionComplete() && !missions->GotMissionReward());
}

void GameOverPanelController::OnRetryButtonClick() {
  PlayButtonClick();
  if (!RetryAllowed()) return;
  SetShown(flagImageObj, true);  // the flash covers the switch, and the buttons until it fades
  if (RunSeed::daily) RunSeed::AskDaily(RunSeed::current, RunSeed::dailyDay);  // the day's run again
  SendScreenMessage(world(), C::ACTIVATE_GAME_PLAY, false);
  StartCoroutine(LoadNewGamePlay());
}

Routine GameOverPanelController::LoadNewGamePlay() {
  co_await WaitForSeconds(LOAD_GAME_PLAY_DELAY);
  if (auto* themes = ThemeManager::Instance()) themes->ChangePlatformTheme();  // a new track look
  SendScreenMessage(world(), C::ACTIVATE_GAME_PLAY, true);
  SendScreenMessage(world(), C::ACTIVATE_GAME_HUD_PANEL, true);
  SendScreenMessage(world(), C::ACTIVATE_GAME_OVER_PANEL, false);
}

Routine GameOverPanelController::TakeSSAndShare() {
  return wopple::TakeSSAndShare(world(), "Play my track: " + TrackCode(RunSeed::current));
}

void GameOverPanelController::OnShareButtonClick() {
  PlayButtonClick();
  StartCoroutine(TakeSSAndShare());
  auto* missions = MissionManager::Instance();
  if (missions && missions->CurrentMissionNumber() == MissionManager::SHARE_SCORE_PAGE_MISSION) {
    missions->ShareScorePage(true);
    StartCoroutine(WaitAndCheckForMissionCompletion());
  }
}

Routine GameOverPanelController::WaitAndCheckForMissionCompletion() {
  co_await WaitForSeconds(SHARE_CHECK_DELAY);
  CheckForMissionCompletion();
}

void GameOverPanelController::OnLeaderboardButtonClick() {
  PlayButtonClick();
  if (auto* games = GPGController::Instance()) games->ShowLeaderboard();
}

void GameOverPanelController::OnBallsButtonClick() {
  PlayButtonClick();
  SendScreenMessage(world(), C::ACTIVATE_BALLS_SHOP_PANEL, true);
}

void GameOverPanelController::OnSettingsButtonClick() {
  PlayButtonClick();
  SendScreenMessage(world(), C::ACTIVATE_SETTINGS_DIALOG, true);
}

void GameOverPanelController::OnRateGameButtonClick() {
  PlayButtonClick();
  OpenStorePage(world());
}

void GameOverPanelController::OnEarnDiamondsButtonClick() {
  PlayButtonClick();
  if (auto* ads = AdMobAdsController::Instance()) ads->ShowAdmobRewardBasedVideo();
}

// Whatever amount the SDK reports, a video on this panel is worth the game's own reward.
void GameOverPanelController::HandleRewardBasedVideoRewarded(RewardBasedVideoAd&, const Reward& reward) {
  LogVideoReward(reward);
  GameManager::Instance()->DiamondsReward(C::REWARDED_VIDEO_DIAMONDS);
  SendScreenMessage(world(), C::ACTIVATE_DIAMONDS_REWARD_DIALOG, true);
}

}  // namespace wopple
