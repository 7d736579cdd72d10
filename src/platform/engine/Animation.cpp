/*
 * Samples keyframed tracks by linear interpolation and finds a controller's states by name.
 */
#include "platform/engine/Animation.h"

#include <algorithm>

namespace wopple {

Vec3 AnimationTrack::Sample(float t) const {
  if (values.empty()) return Vec3(0);
  if (t <= times.front()) return values.front();
  if (t >= times.back()) return values.back();
  // Index of the first key later than t: with times 0, 1, 3 and t 2, next is 2 and k is 0.5.
  const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  const float t0 = times[next - 1], t1 = times[next];
  const float k = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
  return values[next - 1] + (values[next] - values[next - 1]) * k;
}

const AnimationState* AnimationController::State(const std::string& name) const {
  for (const AnimationState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace wopple
