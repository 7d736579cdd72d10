#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// Registers the track's behaviours (segments, diamonds, obstacles) by name for content.
void RegisterTrackComponents(ComponentRegistry& registry);

}  // namespace wopple
