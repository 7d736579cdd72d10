#pragma once
#include <cstdint>
#include <random>

namespace wopple {

// A stream of random numbers; a seed makes every draw repeatable.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform in [a, b]: both ends can come up.
  float Range(float a, float b);
  // Uniform whole number in [a, b): never b; a when b <= a.
  int Range(int a, int b);
  float Value() { return Range(0.0f, 1.0f); }
  // A whole 64-bit draw (a seed for another stream).
  uint64_t Next() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace wopple
