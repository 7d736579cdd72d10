/*
 * Starts an attempt, lays its track and ends it. Init settles the random stream and the counters,
 * then lays the first segment and creates the ball; each later call of SpawnPlateform adds one
 * more segment at posZ. GameOver stops the run and hands over to a coroutine that asks for the
 * closing screen. GameManager carries score, distance and the continue flag from one attempt to
 * the next, while RunSeed holds the seed that the segment choice draws from.
 */
#include "core/GameController.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <spdlog/spdlog.h>

#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "shared/ScreenMessage.h"
#include "shared/GameHUDPanelController.h"
#include "shared/MissionManager.h"
#include "shared/RunSeed.h"
#include "shared/TrackCode.h"
#include "platform/engine/World.h"
#include "services/AdMobAdsController.h"
#include "core/PlatformController.h"

namespace wopple {

// With a unit of 5, a distance of 12.5 gives 2.5 and so 2 points, while 17.5 gives 3.5 and so 4.
int ScoreOfDistance(float distance) {
  // nearbyint follows the current rounding mode, round-half-to-even by default.
  return static_cast<int>(std::nearbyint(distance / GameConstants::SCORE_UNIT));
}

// The order matters: SpawnPlateform clears the continue flag through ChooseTemplateIndex and reads
// previousAttemptDistance for the marker, so the seed, the counters and that distance must all be
// settled before it is called.
void GameController::Init() {
  GameManager& game = *GameManager::Instance();
  MissionManager::startMissionCalculation = true;
  if (auto* missions = MissionManager::Instance()) missions->GotMissionReward(false);
  isGameRunning = true;
  game.SpawnedPlatforms(0);
  if (game.IsGameContinue()) {
    // A continuation keeps the score, the mission counts and the speed reached, and lays its
    // track from a stream of its own.
    world().runRandom().Seed(RunSeed::OfLeg(RunSeed::current, ++RunSeed::legs));
    game.LastGameScore(game.Score());
    game.LastGameTravelDistance(game.LastTravelDistance());
  } else {
    // A seed set for the next run wins over the track's seed, and only without either is one drawn
    // at random.
    RunSeed::current = RunSeed::next    ? *RunSeed::next
                       : RunSeed::track ? *RunSeed::track
                                        : world().random().Next() & kTrackSeedMask;
    // The next seed and its daily mark serve one run only, so both are cleared as they are taken.
    // RunSeed::track stays set and applies again to later runs.
    RunSeed::next.reset();
    RunSeed::daily = std::exchange(RunSeed::nextDaily, false);
    // The fresh run is leg 1, so the first continuation raises this to 2 and seeds from
    // OfLeg(current, 2).
    RunSeed::legs = 1;
    world().runRandom().Seed(RunSeed::current);
    selectedTrackIndexList.clear();
    game.CurrentGameDiamonds(0);
    game.CurrentGameJumpers(0);
    game.LastGameScore(0);
    game.LastGameTravelDistance(0);
    game.LastGameBallSpeed(0);
    game.Score(0);
    if (auto* hud = GameHUDPanelController::Instance()) hud->UpdateGameHUDScore();
  }
  ++RunSeed::starts;
  previousAttemptDistance = game.LastTravelDistance();
  SpawnPlateform();
  SpawnPlayerBall();
}

// The continue flag is used up by the first call, so only the first segment of a continuation is a
// repeat; it is not added to the history. The index returned there is unchecked, and
// SpawnPlateform tests its range.
int GameController::ChooseTemplateIndex() {
  GameManager& game = *GameManager::Instance();
  if (game.IsGameContinue()) {
    // A continuation repeats the segment of the crash.
    game.IsGameContinue(false);
    return game.CurrentPlayerTrackIndex();
  }
  const int count = static_cast<int>(plateformPrefs.size());
  auto allowed = [&](int index) {
    return !(index == GameConstants::DIAMONDS_REWARD_TRACK_INDEX && game.Score() < 500) &&
           std::find(selectedTrackIndexList.begin(), selectedTrackIndexList.end(), index) == selectedTrackIndexList.end();
  };
  // Content is meant to hold enough segments for the history; with too few, drawing again would
  // never end, so the history is forgotten instead (and said).
  bool any = false;
  for (int i = 0; i < count && !any; ++i) any = allowed(i);
  if (!any) {
    spdlog::error("{} track segment templates are too few for a history of 5; repeating one", count);
    selectedTrackIndexList.clear();
    if (count == 0) return 0;
  }
  // Rejected draws also use up numbers of the run's stream, so the track follows from the seed
  // together with what was barred at each pick.
  for (;;) {
    const int index = world().runRandom().Range(0, count);
    if (!allowed(index)) continue;
    selectedTrackIndexList.push_back(index);
    // After picks 3, 1, 4, 0, 6, 2 the 3 is dropped, so the seventh pick may be 3 again.
    if (selectedTrackIndexList.size() > 5) selectedTrackIndexList.erase(selectedTrackIndexList.begin());
    return index;
  }
}

// Only the forward coordinate changes; the wall keeps the sideways place and height it has in the
// scene.
void GameController::PlaceMarker(GameObject& wall, TextMesh* text, float forward, int shown) {
  wall.SetActive(true);
  Vec3 p = wall.transform().position();
  p.z = forward;
  wall.transform().SetPosition(p);
  if (text) text->text = std::to_string(shown);
}

// A missing template returns before posZ moves on, so the next call tries the same place again.
void GameController::SpawnPlateform() {
  const int index = ChooseTemplateIndex();
  if (index < 0 || index >= static_cast<int>(plateformPrefs.size()) || !plateformPrefs[static_cast<size_t>(index)]) {
    spdlog::error("no track segment template {} ({} known)", index, plateformPrefs.size());
    return;
  }
  GameObject& segment = world().Instantiate(*plateformPrefs[static_cast<size_t>(index)], Vec3(0, 0, posZ),
                                            Quat(1, 0, 0, 0), &transform());
  // Without this the segment would keep the index 0 it starts with.
  if (auto* platform = segment.GetComponent<PlatformController>()) platform->PlatformIndex(index);
  posZ += 300;

  if (lastScoreWallPlaced && bestScoreWallPlaced) return;  // the stored best is read only while it can matter
  const int best = DataStorage::RetrieveBestScore();
  const float d = previousAttemptDistance;
  // posZ already counts the new segment. A last distance of 1234 waits until the fourth call, when
  // posZ reaches 1500, and the marker then shows 247. It is left out when its score equals the
  // best, as the two walls would stand for the same number.
  if (d > 0 && d < posZ && !lastScoreWallPlaced && best != ScoreOfDistance(d) && lastScoreWallObj) {
    lastScoreWallPlaced = true;
    PlaceMarker(*lastScoreWallObj, lastScoreWallText.Get(), d, ScoreOfDistance(d));
  }
  // The best score is turned back into a distance: 200 points stand at 1000 units. With no best
  // stored this is 0 and no wall is placed.
  const float c = static_cast<float>(best) * GameConstants::SCORE_UNIT;
  if (c > 0 && c < posZ && !bestScoreWallPlaced && bestScoreWallObj) {
    bestScoreWallPlaced = true;
    PlaceMarker(*bestScoreWallObj, bestScoreWallText.Get(), c, best);
  }
}

void GameController::SpawnPlayerBall() {
  const int ball = GameManager::Instance()->SelectedBallIndex();
  if (ball < 0 || ball >= static_cast<int>(playerBallPref.size()) || !playerBallPref[static_cast<size_t>(ball)]) {
    spdlog::error("no player ball template {} ({} known)", ball, playerBallPref.size());
    return;
  }
  world().Instantiate(*playerBallPref[static_cast<size_t>(ball)], &transform());
}

// A continuation is worth offering from half the best score on, in whole percent: against a best
// of 200, a score of 99 gives 49 and fails, 100 gives 50 and passes. Testing best >= 1 first keeps
// the division from meeting zero.
void GameController::GameOver() {
  isGameRunning = false;
  const int best = DataStorage::RetrieveBestScore();
  const int score = GameManager::Instance()->Score();
  const auto* missions = MissionManager::Instance();
  // In 64 bits: a score in the tens of millions times 100 would wrap an int.
  const bool worthOffering = (best >= 1 && (static_cast<long long>(score) * 100) / best >= 50) ||
                             (missions && missions->CurrentMissionNumber() == MissionManager::CONTINUE_GAME_MISSION);
  // The video is asked for only when a continuation is worth offering.
  const auto* ads = worthOffering ? AdMobAdsController::Instance() : nullptr;
  const bool isContinue = worthOffering && ads && ads->IsAdmobRewardedVideoLoaded();
  StartCoroutine(DisplayGameOver(isContinue));
}

// Whether a video is ready was settled at the crash, but whether the run was already continued is
// read after the half-second wait.
Routine GameController::DisplayGameOver(bool isContinue) {
  co_await WaitForSeconds(0.5f);
  if (isContinue && !GameManager::Instance()->AlreadyGameContinued())
    SendScreenMessage(world(), GameConstants::ACTIVATE_GAME_CONTINUE_DIALOG, true);
  else
    SendScreenMessage(world(), GameConstants::ACTIVATE_GAME_OVER_PANEL, true);
}

}  // namespace wopple
