/*
 * Steps a world through a recorded run one frame at a time: the caller asks NextFrame for a
 * length, runs the world for that long and asks again until it gets nullopt. PrepareStore comes
 * earlier, before the scene loads. After the settling frames, each stretch gets one empty clearing
 * frame, then StartLeg restores its start and its recorded frames are handed out. The place
 * reached is kept in leg_, frame_ and event_; the replay itself is held by reference and must
 * outlive the player.
 */
#include "replay/ReplayPlayer.h"

#include "balls/ThemeManager.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "shared/MissionManager.h"
#include "shared/RunSeed.h"
#include "shared/ScreenMessage.h"

namespace wopple {

using C = GameConstants;

ReplayPlayer::ReplayPlayer(World& world, const Replay& replay) : world_(world), replay_(replay) {}

ReplayPlayer::~ReplayPlayer() {
  // Gives the window its input back when the player goes before the last stretch has ended.
  if (auto* input = world_.GetService<Input>()) input->HoldForReplay(false);
}

std::string ReplayPlayer::PrepareStore(const Replay& replay) {
  // The ball is checked before anything is stored, so a refused replay leaves the store as it was.
  if (replay.ball < 0 || replay.ball >= C::BALL_COUNT)
    return "the replay's ball " + std::to_string(replay.ball) + " is not one of the game's " +
           std::to_string(C::BALL_COUNT);
  DataStorage::StoreBallPurchased(replay.ball, C::GAME_ON);
  DataStorage::StoreSelectedBallIndex(replay.ball);
  DataStorage::StoreCurrentMissionNumber(replay.mission);
  DataStorage::StoreBestScore(replay.bestScore);
  DataStorage::StoreCollectedDiamonds(replay.diamonds);
  DataStorage::StoreEnableLightMode(replay.lightMode ? C::GAME_ON : C::GAME_OFF);
  return {};
}

int ReplayPlayer::score() const {
  const GameManager* game = GameManager::Instance();
  return game ? game->Score() : 0;
}

void ReplayPlayer::StartLeg() {
  const ReplayLeg& leg = replay_.legs[leg_];
  const ReplayLegStart& s = leg.start;
  if (GameManager* game = GameManager::Instance()) {
    game->SelectedBallIndex(replay_.ball);
    game->IsLightMode(replay_.lightMode);
    game->Score(s.score);
    game->LastGameScore(s.lastGameScore);
    game->CurrentPlayerTrackIndex(s.trackIndex);
    game->CurrentGameDiamonds(s.gameDiamonds);
    game->CurrentGameJumpers(s.gameJumpers);
    game->LastTravelDistance(s.lastTravelDistance);
    game->LastGameTravelDistance(s.lastGameTravelDistance);
    game->LastGameBallSpeed(s.ballSpeed);
    game->AlreadyGameContinued(s.alreadyContinued);
    game->IsGameContinue(s.leg > 1);
  }
  if (MissionManager* missions = MissionManager::Instance()) missions->CurrentMissionNumber(replay_.mission);
  if (ThemeManager* themes = ThemeManager::Instance()) themes->UsePlatformTheme(static_cast<size_t>(s.theme));
  RunSeed::current = replay_.seed;
  // One less than this stretch's number: the recorder reads legs as the number of the stretch once
  // it has begun, so stretch 3 is set up with 2.
  RunSeed::legs = s.leg - 1;
  if (s.leg == 1) {
    RunSeed::next = replay_.seed;
    RunSeed::nextDaily = replay_.daily;
  }
  // As the menu's tap, or a continuation after its video, starts the ball.
  SendScreenMessage(world_, C::ACTIVATE_GAME_PLAY, true);
  SendScreenMessage(world_, C::ACTIVATE_GAME_HUD_PANEL, true);
  SendScreenMessage(world_, C::ACTIVATE_MAIN_MENU_PANEL, false);
  SendScreenMessage(world_, C::ACTIVATE_GAME_CONTINUE_DIALOG, false);
  SendScreenMessage(world_, C::ACTIVATE_GAME_OVER_PANEL, false);
  // The time and the input as they stood before the stretch's first frame (the frame count goes on).
  const int64_t frames = world_.time().frameCount;
  world_.time() = leg.time;
  world_.time().frameCount = frames;
  if (auto* input = world_.GetService<Input>()) {
    input->HoldForReplay(true);
    input->Restore(leg.input);
  }
  frame_ = 0;
  event_ = 0;
}

std::optional<double> ReplayPlayer::NextFrame() {
  switch (phase_) {
    case Phase::Settle:
      // The 1e-9 absorbs rounding in the summed sixtieths: a clock at 4.4999999999 already counts
      // as 4.5, so no extra frame is run.
      if (world_.time().time + 1e-9 < kSettleSeconds) return 1.0 / 60.0;
      phase_ = Phase::Clear;
      [[fallthrough]];
    case Phase::Clear:
      // The run before (a crashed stretch) goes, and is gone by the end of this empty frame.
      SendScreenMessage(world_, C::ACTIVATE_GAME_PLAY, false);
      phase_ = Phase::Frames;
      // SIZE_MAX marks a stretch not yet set up: the call after the empty frame sees it and runs
      // StartLeg, which puts frame_ back to 0.
      frame_ = SIZE_MAX;
      return 0.0;
    case Phase::Frames: break;
    case Phase::Done: return std::nullopt;
  }
  if (frame_ == SIZE_MAX) StartLeg();
  const ReplayLeg& leg = replay_.legs[leg_];
  if (frame_ >= leg.frames.size()) {
    if (++leg_ < replay_.legs.size()) {
      phase_ = Phase::Clear;
      // Goes only one call deep, as Clear returns its empty frame at once.
      return NextFrame();
    }
    phase_ = Phase::Done;
    if (auto* input = world_.GetService<Input>()) input->HoldForReplay(false);
    return std::nullopt;
  }
  const ReplayFrame& f = leg.frames[frame_++];
  Input* input = world_.GetService<Input>();
  // The stretch's events lie in one list and event_ runs on across frames: with counts 2, 0 and 3,
  // the frames take events 0-1, none and 2-4. The second test stops a count that runs past the
  // list.
  for (uint32_t i = 0; i < f.events && event_ < leg.events.size(); ++i, ++event_)
    if (input) input->Feed(leg.events[event_]);
  if (input && f.focusLost) input->FeedFocusLost();
  if (input && f.resized) input->FeedScreenSize(f.screenSize);
  return f.seconds;
}

}  // namespace wopple
