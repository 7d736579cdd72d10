#pragma once
#include <cstdint>
#include <random>

namespace wopple {

// A hand's unsteadiness: an error in where the player aims across the lane that drifts smoothly
// (it wanders with a standard deviation of `spread` units and forgets itself in about
// `settleSeconds`). Drawn from its own generator, seeded from the run's seed, so a seed repeats
// its run and the game's own random draws are not disturbed.
class SteerNoise {
 public:
  SteerNoise(float spread, uint64_t seed, float settleSeconds = 0.5f)
      : spread_(spread), settle_(settleSeconds), random_(seed) {}
  // Advances by `dt` seconds and returns the aim error now; 0 for ever when `spread` is 0.
  float Next(float dt);

 private:
  float spread_;
  float settle_;
  float value_ = 0;
  std::mt19937_64 random_;
  std::normal_distribution<float> normal_;
};

}  // namespace wopple
