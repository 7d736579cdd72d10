#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/render/GlObjects.h"
#include "platform/window/Presentation.h"

namespace wopple::testing {

// The most draw calls any one of `frames` drawn frames took.
inline uint64_t MostDrawCallsAFrame(Presentation& presentation, int frames = 30) {
  uint64_t most = 0;
  for (int i = 0; i < frames; ++i) {
    const uint64_t before = gl::Counted().drawCalls;
    presentation.RunFrame();
    most = std::max(most, gl::Counted().drawCalls - before);
  }
  return most;
}

}  // namespace wopple::testing
