#pragma once
#include <optional>
#include <string>

#include "replay/Replay.h"

namespace wopple {

class World;

// Plays a replay back into a world with the Game scene loaded and a store of its own: it lets the
// splash pass, then gives each stretch the start it had (the run's values, the time and the input
// as they stood, the seed) and feeds every recorded frame, its length and its input, in order.
// The window's own input is held off meanwhile. Wall time plays no part: the same file gives the
// same run in a window, offscreen and headless.
class ReplayPlayer {
 public:
  ReplayPlayer(World& world, const Replay& replay);
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Before the scene loads: the store's values the run started with (its ball bought and chosen,
  // its mission, best score, balance and look). Empty, or why the replay cannot be played here.
  static std::string PrepareStore(const Replay& replay);

  // The length of the next frame to run, its input already fed; nullopt once the last crash has
  // been played (the input is then the window's again).
  std::optional<double> NextFrame();
  bool done() const { return phase_ == Phase::Done; }
  // The score the run has reached.
  int score() const;

  // Game seconds of the main menu's own start before the first stretch (the splash).
  static constexpr double kSettleSeconds = 4.5;

 private:
  enum class Phase { Settle, Clear, Frames, Done };
  void StartLeg();

  World& world_;
  const Replay& replay_;
  Phase phase_ = Phase::Settle;
  size_t leg_ = 0;
  size_t frame_ = 0;
  size_t event_ = 0;
};

}  // namespace wopple
