#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/autopilot/Finger.h"
#include "app/autopilot/LookAhead.h"
#include "app/autopilot/Planner.h"
#include "app/autopilot/Reaction.h"
#include "app/autopilot/Screens.h"
#include "app/autopilot/SteerNoise.h"

namespace wopple {

class World;

// Plays the game as a player would, only through the input a player has: a tap outside every
// button starts a run from the main menu, one finger steers by sliding sideways, the continue
// offer is taken by its watch-video button, the video is closed with its close button, dialogs
// are confirmed with their buttons and the results panel's retry starts the next run. It reads
// the scene to decide (the ball, the physics world's ray casts, which panel shows) and writes
// nothing of it. It keeps no clock and draws its few random numbers (the steering noise) from its
// own generator: the same world and seed give the same decisions.
class Autopilot {
 public:
  struct Settings {
    // Game seconds of steering in each run; after that the finger is lifted and the ball runs on
    // until it meets something (a demo that shows the end of a run). 0: steer to the end.
    double steerSeconds = 0;
    // A player's pace: decisions are taken on the track as it was seen this many seconds ago
    // (0: on what is seen now).
    double reactionSeconds = 0;
    // Units of wobble in where it aims across the lane (0: none), drawn from `seed`.
    float noise = 0;
    uint64_t seed = 0;
  };
  explicit Autopilot(World& world) : Autopilot(world, Settings{}) {}
  Autopilot(World& world, Settings settings)
      : world_(world), settings_(settings), reaction_(settings.reactionSeconds), noise_(settings.noise, settings.seed) {}

  // Call before every frame: looks at what the last frame left and puts this frame's touches into
  // the Input service.
  void Act();

  // Scores of the runs that ended, oldest first; a continued run counts once, with its final score.
  const std::vector<int>& scores() const { return scores_; }
  // Score of the run in progress, or 0.
  int currentScore() const;
  Screen screen() const { return screen_; }
  // Frames the current screen has been showing.
  int framesOnScreen() const { return framesOnScreen_; }
  const SteerPlan& lastPlan() const { return plan_; }
  // Runs in which the ball left the track and fell (nothing ends such a run).
  int falls() const { return falls_; }
  // Game seconds the ball rolled in each run that ended, in the order of `scores` (a continued run
  // counts its continuation too).
  const std::vector<double>& runSeconds() const { return runSeconds_; }
  // The obstacle that ended each run (see CrashCause), counted by name.
  const std::map<std::string, int>& deathsByObstacle() const { return deaths_; }

 private:
  void TrackRuns();
  void Steer();
  void NoteFall(Vec3 ball);
  void Answer(Screen screen);
  // Taps the button of `screen` named by one of `hints` once the screen has settled.
  void TapButton(Screen screen, int settleFrames, std::initializer_list<std::string_view> hints);

  World& world_;
  Settings settings_;
  double runStartedAt_ = 0;
  Finger finger_;
  LookAhead lookAhead_;
  Reaction reaction_;
  SteerNoise noise_;
  SteerPlan plan_;
  PathChoice kept_;  // the path being followed
  float groundY_ = 0.5f;
  Screen screen_ = Screen::None;
  int framesOnScreen_ = 0;
  int framesSinceTap_ = 1 << 20;
  bool wasRunning_ = false;
  bool runContinues_ = false;  // the run in progress carries on a crashed one
  std::vector<int> scores_;
  bool fellThisRun_ = false;
  Vec3 lastBall_{0};
  int falls_ = 0;
  double rolledSince_ = 0;  // when the ball last started rolling
  std::vector<double> runSeconds_;
  std::string lastCause_;  // what ended the run before its continuation
  std::map<std::string, int> deaths_;
};

}  // namespace wopple
