/*
 * Builds one RunRecord from a run's rolling stretches, held in a single static slot. Rolling opens
 * the slot, Stopped closes a stretch and Take empties it; a stretch still open at Take adds no
 * time, so Stopped has to come first.
 */
#include "stats/RunTally.h"

#include <algorithm>
#include <utility>

namespace wopple {

void RunTally::Rolling(double gameTime, int balance) {
  if (!run) {
    run = Open{};
    run->startBalance = balance;
  }
  if (run->rolling) return;
  run->rolling = true;
  run->rollingSince = gameTime;
}

void RunTally::Stopped(double gameTime, std::string cause) {
  if (!run || !run->rolling) return;
  run->rolling = false;
  // Rolling from 10 to 25 and again from 40 to 50 gives 15 + 10 = 25 seconds.
  run->seconds += std::max(0.0, gameTime - run->rollingSince);
  run->cause = std::move(cause);
}

std::optional<RunRecord> RunTally::Take(int score, double distance, int balance) {
  if (!run) return std::nullopt;
  RunRecord record;
  record.seconds = run->seconds;
  // The floors at zero matter: StatsBook's check on opening rejects a table with a negative
  // figure.
  record.distance = std::max(0.0, distance);
  record.score = std::max(0, score);
  record.diamonds = std::max(0, balance - run->startBalance);
  record.cause = run->cause.empty() ? "unknown" : run->cause;
  run.reset();
  return record;
}

void RunTally::Reset() { run.reset(); }

}  // namespace wopple
