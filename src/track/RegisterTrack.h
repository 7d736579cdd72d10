#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// Registers what a segment carries (diamonds, obstacles, rival balls) by name for content.
void RegisterTrackComponents(ComponentRegistry& registry);

}  // namespace wopple
