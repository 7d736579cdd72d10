#pragma once
#include "platform/engine/AssetKinds.h"

namespace wopple {

class ComponentRegistry;

// Canvas, UIRect, Image, Text, Button and Toggle under those names.
void RegisterUiComponents(ComponentRegistry& registry);
// "sprite": content/sprites/*.svg and *.png.
void RegisterUiAssets(const AssetKindRegistrar& registrar);

}  // namespace wopple
