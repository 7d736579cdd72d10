#pragma once
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

// Names the balls' behaviours for content: the collection, the theme switcher, the preview
// scenes and the mesh animators.
void RegisterBallsComponents(ComponentRegistry& registry);

}  // namespace wopple
