#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// Names the panels' behaviours for content.
void RegisterPanelsComponents(ComponentRegistry& registry);

}  // namespace wopple
