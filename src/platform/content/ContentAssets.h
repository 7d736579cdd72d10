#pragma once
#include "platform/content/AssetLibrary.h"

namespace wopple {

// The asset kinds the content folder itself knows: animation controllers (animations/*.json).
void RegisterContentAssetKinds(AssetLibrary& assets);

}  // namespace wopple
