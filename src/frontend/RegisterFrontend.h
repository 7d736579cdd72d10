#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// Names the front end's behaviours for content: the settings dialog, the skins and the entry
// animations.
void RegisterFrontendComponents(ComponentRegistry& registry);

}  // namespace wopple
