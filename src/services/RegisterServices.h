#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// Names the services' behaviours for content: the rewarded videos, the games
// service, and the other phone platform's games behaviour, which does nothing.
void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace wopple
