#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// The player ball and its steering, the theme switcher, the preview scenes and the mesh animators.
void RegisterBallsComponents(ComponentRegistry& registry);

}  // namespace wopple
