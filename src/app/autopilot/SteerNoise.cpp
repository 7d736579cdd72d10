#include "app/autopilot/SteerNoise.h"

#include <cmath>

namespace wopple {

float SteerNoise::Next(float dt) {
  if (spread_ <= 0 || dt <= 0) return value_;
  // An Ornstein-Uhlenbeck step, which keeps the spread whatever the frame time.
  const float decay = std::exp(-dt / settle_);
  value_ = value_ * decay + spread_ * std::sqrt(1 - decay * decay) * normal_(random_);
  return value_;
}

}  // namespace wopple
