#pragma once
#include "platform/engine/AssetKinds.h"

namespace wopple {

// Registers "material" (materials/*.json) and "texture" (textures/*.png|svg). Neither loader needs
// a GL context: pixels are uploaded when first drawn.
void RegisterRenderAssets(const AssetKindRegistrar& registerKind);

}  // namespace wopple
