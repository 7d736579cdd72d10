#pragma once
#include <optional>
#include <string>

#include "stats/StatsBook.h"

namespace wopple {

// The run being played, as the stats will keep it. A run may roll more than once (a continuation
// after a video): its game seconds add up over the times its ball rolled, and it ends for good
// when its record is taken (by the results panel, or by leaving the run from the pause panel).
class RunTally {
 public:
  // A ball starts rolling at `gameTime`; the first of a run notes the balance it started with.
  static void Rolling(double gameTime, int balance);
  // The ball stopped at `gameTime`: crashed into an obstacle of `cause`, fell, or was left.
  static void Stopped(double gameTime, std::string cause);
  // The run's record, with the figures it ended with, and a fresh tally; none when no run rolled.
  static std::optional<RunRecord> Take(int score, double distance, int balance);
  // A scene starts with no run.
  static void Reset();

 private:
  struct Open {
    double seconds = 0;
    double rollingSince = 0;
    bool rolling = false;
    int startBalance = 0;
    std::string cause;
  };
  static inline std::optional<Open> run;
};

}  // namespace wopple
