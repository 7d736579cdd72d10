#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// Names the track's behaviours for content: segments, diamonds, obstacles.
void RegisterTrackComponents(ComponentRegistry& registry);

}  // namespace wopple
