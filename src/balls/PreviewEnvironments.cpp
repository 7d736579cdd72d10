#include "balls/PreviewEnvironments.h"

#include "platform/engine/World.h"

namespace wopple {

template <PreviewScene Scene>
void PreviewEnvironmentController<Scene>::RepositionNextPlatform(Transform& platformBlank) {
  platformZPosition += PREVIEW_PLATFORM_STEP;
  Vec3 at = platformBlank.position();
  at.z = platformZPosition;
  platformBlank.SetPosition(at);
}

template <PreviewScene Scene>
void PreviewEnvironmentController<Scene>::OnDisable() {
  // Everything under the root goes with it: the ball, its mesh and its trail.
  if constexpr (Scene == PreviewScene::MainMenu) world().Destroy(gameObject());
}

template class PreviewEnvironmentController<PreviewScene::MainMenu>;
template class PreviewEnvironmentController<PreviewScene::BallCollection>;

}  // namespace wopple
