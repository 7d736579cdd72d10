#pragma once
#include <cstdint>

namespace wopple {

// Game time (scaled, stands still at time scale 0) kept apart from unscaled time.
struct GameTime {
  static constexpr float kFixedStep = 0.02f;
  // One long frame (a stall, a debugger) never advances the game by more than this.
  static constexpr float kMaximumDelta = 1.0f / 3.0f;

  float timeScale = 1.0f;
  float deltaTime = 0;          // scaled seconds of this frame
  float unscaledDeltaTime = 0;  // wall seconds of this frame (capped like deltaTime)
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;
  double fixedTime = 0;         // scaled time of the last fixed step
  int64_t frameCount = 0;
  double accumulator = 0;       // scaled time not yet consumed by fixed steps

  void BeginFrame(double unscaledSeconds) {
    const double capped = unscaledSeconds < kMaximumDelta ? unscaledSeconds : kMaximumDelta;
    unscaledDeltaTime = static_cast<float>(capped < 0 ? 0 : capped);
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    accumulator += deltaTime;
  }
  // True while another fixed step is due; consumes it.
  bool TakeFixedStep() {
    // A small tolerance so 0.02 accumulated in float steps is not lost to rounding.
    if (accumulator + 1e-7 < kFixedStep) return false;
    accumulator -= kFixedStep;
    fixedTime += kFixedStep;
    return true;
  }
};

}  // namespace wopple
