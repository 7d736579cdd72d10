#pragma once
#include <deque>

#include "app/autopilot/LookAhead.h"
#include "app/autopilot/Planner.h"

namespace wopple {

// What the autopilot saw at one moment: the ball and the track ahead.
struct Sighting {
  double time = 0;
  BallState ball;
  LookAhead seen;
};

// A player's reaction time: keeps what was seen over the last `seconds` and hands back the
// sighting of `seconds` ago, so decisions are taken on the track as it stood then.
class Reaction {
 public:
  explicit Reaction(double seconds = 0) : seconds_(seconds) {}
  double seconds() const { return seconds_; }
  void Clear() { history_.clear(); }
  // Adds what is seen now and returns the newest sighting at least `seconds` old (the oldest
  // one kept, early in a run).
  const Sighting& See(double now, const BallState& ball, const LookAhead& seen);

 private:
  double seconds_;
  std::deque<Sighting> history_;
};

}  // namespace wopple
