#include "platform/engine/Random.h"

namespace wopple {

float Random::Range(float a, float b) {
  // std::uniform_real_distribution excludes b; a grid of 2^24 + 1 points includes both ends.
  constexpr uint64_t kSteps = 1u << 24;
  const uint64_t k = std::uniform_int_distribution<uint64_t>(0, kSteps)(engine_);
  if (k == kSteps) return b;
  return a + (b - a) * (static_cast<float>(k) / static_cast<float>(kSteps));
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  return std::uniform_int_distribution<int>(a, b - 1)(engine_);
}

}  // namespace wopple
