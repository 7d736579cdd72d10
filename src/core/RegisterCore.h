#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// Names the run core's behaviours for content.
void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace wopple
