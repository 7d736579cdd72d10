#pragma once
#include <cstdint>

namespace wopple {

// Removes from `entries` (a map whose values have a `lastUsed` frame) those not used in the last
// `keepFrames` frames, handing each to `release` first: what the drawing caches share.
template <class Map, class Release>
void ExpireUnused(Map& entries, int64_t frame, int keepFrames, Release&& release) {
  for (auto it = entries.begin(); it != entries.end();) {
    if (frame - it->second.lastUsed > keepFrames) {
      release(it->second);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace wopple
