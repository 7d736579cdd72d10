#include "replay/ReplayRecorder.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "balls/ThemeManager.h"
#include "core/GameController.h"
#include "platform/engine/World.h"
#include "replay/GhostBall.h"
#include "replay/ReplayFile.h"
#include "shared/GameConstants.h"
#include "shared/DataStorage.h"
#include "shared/GameManager.h"
#include "shared/MissionManager.h"
#include "shared/RunSeed.h"

namespace wopple {

// The input calls back into the recorder until the world's services go, together: the recorder
// is added after the input, and no frame runs once the world is being taken down.
ReplayRecorder::ReplayRecorder(World& world, std::filesystem::path folder) : world_(world), folder_(std::move(folder)) {
  if (auto* input = world_.GetService<Input>())
    input->SetFrameObserver([this](const Input& in, std::span<const Input::Event> injected, bool focusLost) {
      BeforeFrame(in, injected, focusLost);
    });
}

void ReplayRecorder::BeforeFrame(const Input& input, std::span<const Input::Event> injected, bool focusLost) {
  frame_.seconds = world_.time().unscaledDeltaTime;
  frame_.events = static_cast<uint32_t>(injected.size());
  frame_.focusLost = focusLost;
  frame_.resized = input.screenSize() != screenSize_;
  frame_.screenSize = screenSize_ = input.screenSize();
  if (recording_) {
    ReplayLeg& leg = run_.legs.back();
    leg.frames.push_back(frame_);
    leg.events.insert(leg.events.end(), injected.begin(), injected.end());
    return;
  }
  // Outside a run, what stands now is kept in case a run starts in this frame.
  events_.assign(injected.begin(), injected.end());
  inputBefore_ = input.Save();
  timeBefore_ = timeNow_;
  if (const GameManager* game = GameManager::Instance()) {
    ReplayLegStart& v = valuesBefore_;
    v.score = game->Score();
    v.lastGameScore = game->LastGameScore();
    v.trackIndex = game->CurrentPlayerTrackIndex();
    v.gameDiamonds = game->CurrentGameDiamonds();
    v.gameJumpers = game->CurrentGameJumpers();
    v.lastTravelDistance = game->LastTravelDistance();
    v.lastGameTravelDistance = game->LastGameTravelDistance();
    v.ballSpeed = game->LastGameBallSpeed();
    v.alreadyContinued = game->AlreadyGameContinued();
  }
  if (const MissionManager* missions = MissionManager::Instance()) missionBefore_ = missions->CurrentMissionNumber();
}

void ReplayRecorder::StartLeg() {
  const GameManager* game = GameManager::Instance();
  if (RunSeed::legs <= 1) {
    run_ = Replay{};
    run_.seed = RunSeed::current;
    run_.daily = RunSeed::daily;
    run_.ball = game ? game->SelectedBallIndex() : 0;
    run_.mission = missionBefore_;
    run_.bestScore = DataStorage::RetrieveBestScore();
    run_.diamonds = DataStorage::RetrieveCollectedDiamonds();
    run_.lightMode = game && game->IsLightMode();
  } else if (run_.legs.empty() || run_.seed != RunSeed::current ||
             static_cast<int>(run_.legs.size()) + 1 != RunSeed::legs) {
    return;  // a continuation of a run not recorded from its start
  }
  ReplayLeg& leg = run_.legs.emplace_back();
  leg.start = valuesBefore_;
  leg.start.leg = RunSeed::legs;
  if (const ThemeManager* themes = ThemeManager::Instance()) leg.start.theme = std::max(0, themes->CurrentPlatformTheme());
  leg.time = timeBefore_;
  leg.input = inputBefore_;
  leg.frames.push_back(frame_);
  leg.events = events_;
  recording_ = true;
  legStartTime_ = world_.time().time;
  nextPathAt_ = 0;
  if (leg.start.leg == 1 && DataStorage::RetrieveEnableGhost() == GameConstants::GAME_ON) {
    std::string ignored;
    if (const auto best = ReadReplayFile(run_.daily ? DailyBestFile(folder_) : BestFile(folder_), ignored))
      AddGhost(world_, *best, run_.seed);
  }
}

void ReplayRecorder::EndFrame(World& world) {
  timeNow_ = world.time();
  ++timeNow_.frameCount;  // the count goes up once the frame is done
  if (!recording_ && RunSeed::starts != starts_) {
    starts_ = RunSeed::starts;
    StartLeg();
  }
  if (!recording_) return;
  if (world.time().time - legStartTime_ + 1e-9 >= nextPathAt_) {
    nextPathAt_ += Replay::kPathStep;
    if (const GameObject* ball = world.FindWithTag("Player")) run_.legs.back().path.push_back(ball->transform().position());
  }
  if (GameController::isGameRunning) return;
  recording_ = false;
  if (GameController::Instance()) Crashed();
  else run_ = Replay{};  // left from the pause panel: not a finished run
}

void ReplayRecorder::Crashed() {
  if (const GameManager* game = GameManager::Instance()) run_.score = game->Score();
  Keep(LastFile(folder_), true);
  Keep(run_.daily ? DailyBestFile(folder_) : BestFile(folder_), false);
}

// The last run's file is always replaced; a best file when this run beats it (a daily best also
// when it is of another day's track).
// The kept file is read each time (once a crash): another game may have written it meanwhile.
void ReplayRecorder::Keep(const std::filesystem::path& file, bool always) {
  if (!always) {
    std::string ignored;
    const auto old = ReadReplayFile(file, ignored);
    if (old && (!run_.daily || old->seed == run_.seed) && run_.score <= old->score) return;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::string error;
  if (!WriteReplayFile(file, run_, error)) {
    spdlog::warn("the run's replay was not kept: {}", error);
    return;
  }
}

}  // namespace wopple
