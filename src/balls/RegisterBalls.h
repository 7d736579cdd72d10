#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// The ball collection, the theme switcher, the preview scenes and the mesh animators.
void RegisterBallsComponents(ComponentRegistry& registry);

}  // namespace wopple
