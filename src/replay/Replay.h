#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/GameTime.h"
#include "platform/engine/Math.h"
#include "platform/input/Input.h"

namespace wopple {

// One frame of a recorded stretch: its length in wall seconds (as the world took it, capped) and
// what was injected before it.
struct ReplayFrame {
  float seconds = 0;
  uint32_t events = 0;      // how many of the stretch's events, in order, came before this frame
  bool focusLost = false;   // the window lost the focus before it
  bool resized = false;     // the screen had this size from this frame on
  Vec2 screenSize{0};
};

// A run's values when a stretch of play starts (a fresh start, or a continuation after a video).
struct ReplayLegStart {
  int leg = 1;  // 1 for the fresh start, one more for each continuation
  int score = 0;
  int lastGameScore = 0;
  int trackIndex = 0;
  int gameDiamonds = 0;
  int gameJumpers = 0;
  float lastTravelDistance = 0;
  float lastGameTravelDistance = 0;
  float ballSpeed = 0;
  bool alreadyContinued = false;
  int theme = 0;  // the track look it showed (a look only: it changes nothing of the run)
};

// From one start of the ball to its crash: every frame with its input.
struct ReplayLeg {
  ReplayLegStart start;
  GameTime time;      // before the first frame
  Input::State input;  // before the first frame
  std::vector<ReplayFrame> frames;
  std::vector<Input::Event> events;
  // Where the ball was every kPathStep seconds of game time from the start (for a ghost).
  std::vector<Vec3> path;
};

// A whole run, continuations included: what it started from, its stretches and the score it made.
struct Replay {
  static constexpr float kPathStep = 0.1f;
  uint64_t seed = 0;
  int ball = 0;
  int mission = 1;
  int bestScore = 0;  // the stored best when it started
  int diamonds = 0;   // the balance when it started
  bool lightMode = false;
  bool daily = false;  // the day's run
  int score = 0;       // at its last crash
  std::vector<ReplayLeg> legs;

  size_t FrameCount() const {
    size_t n = 0;
    for (const ReplayLeg& l : legs) n += l.frames.size();
    return n;
  }
};

}  // namespace wopple
