#include "app/autopilot/Reaction.h"

namespace wopple {

const Sighting& Reaction::See(double now, const BallState& ball, const LookAhead& seen) {
  history_.push_back({now, ball, seen});
  // Drop the front while the next one is old enough to answer on its own.
  const double due = now - seconds_ + 1e-9;
  while (history_.size() > 1 && history_[1].time <= due) history_.pop_front();
  return history_.front();
}

}  // namespace wopple
