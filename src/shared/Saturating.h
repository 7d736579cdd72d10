#pragma once
#include <climits>

namespace wopple {

// Counters of the game (the balance, the score, the mission counts) stop at the largest int
// instead of wrapping round to a negative number; a price or loss stops at the smallest.
inline int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
  return sum;
}

}  // namespace wopple
