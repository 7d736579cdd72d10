#pragma once
#include "platform/engine/World.h"

namespace wopple::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// Steps the world by whole frames of a fixed delta.
inline void Step(World& world, int frames = 1, double dt = kFrame) {
  for (int i = 0; i < frames; ++i) world.Frame(dt);
}
// Steps frames until at least `seconds` of unscaled time have passed.
inline void StepSeconds(World& world, double seconds, double dt = kFrame) {
  const int frames = static_cast<int>(seconds / dt + 0.5);
  Step(world, frames, dt);
}

}  // namespace wopple::testing
