/*
 * Ties animation controllers to their folder, their file ending and the function that loads them.
 */
#include "platform/content/ContentAssets.h"

#include "platform/content/AnimationLoader.h"
#include "platform/engine/Animation.h"

namespace wopple {

void RegisterContentAssetKinds(AssetLibrary& assets) {
  assets.RegisterKind(AnimationController::kAssetKind, "animations", {".json"}, LoadAnimation);
}

}  // namespace wopple
