#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// Names the engine's own components (the animator) for content.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace wopple
