#pragma once
#include <cstdint>
#include <optional>

namespace wopple {

// The seed of the run being played. A fresh run takes `next` when something asked for a track
// (the day's run, a replay), else the session's `track` (a shared code), else draws one (40 bits, so
// that every run's track has a code: shared/TrackCode.h) from the world's random, so `--seed`
// still repeats a whole session; the run's own draws then come from World::runRandom alone.
// Kept across scene loads: a replay asks for its track before the scene is built.
struct RunSeed {
  static inline std::optional<uint64_t> next;
  // The track every fresh run of the session takes (wopple --track CODE), after `next`.
  static inline std::optional<uint64_t> track;
  static inline uint64_t current = 0;
  // The next fresh run, and the one being played, is the day's run (its best is kept apart).
  static inline bool nextDaily = false;
  static inline bool daily = false;
  static inline int dailyDay = 0;  // the day (since 1970, UTC) whose run it is
  // The day's run: asked for now, and again by a retry of it.
  static void AskDaily(uint64_t seed, int day) {
    next = seed;
    nextDaily = true;
    dailyDay = day;
  }
  // Every start of the ball (fresh or continued) since the process began.
  static inline uint64_t starts = 0;
  // Starts of the run so far: 1 for a fresh run, one more for each continuation.
  static inline int legs = 0;
  // The stream a continuation draws from: its own, so a continued stretch repeats alone.
  static uint64_t OfLeg(uint64_t seed, int leg) {
    // splitmix64's step, so neighbouring legs get unrelated streams.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(leg);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
};

}  // namespace wopple
