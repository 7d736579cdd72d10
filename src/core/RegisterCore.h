#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// Names the run core's behaviours, and the track segment's own two, for content.
void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace wopple
