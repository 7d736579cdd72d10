#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// Names the managers every part of the game calls: the game state, the mission tracker, the
// sound switch and the HUD.
void RegisterSharedComponents(ComponentRegistry& registry);

}  // namespace wopple
