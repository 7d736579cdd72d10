#include "core/PlatformController.h"

#include "platform/engine/World.h"

namespace wopple {

void PlatformController::SpawnDiamonds() {
  if (!diamondPref) return;
  for (const ObjectRef& point : diamondPoints) {
    if (!point) continue;
    // At the point's world position, upright, then under the parent keeping that position.
    GameObject& diamond = world().Instantiate(*diamondPref, point->transform().position(), Quat(1, 0, 0, 0));
    if (GameObject* parent = diamondsParent.Get()) diamond.transform().SetParent(&parent->transform(), true);
  }
}

}  // namespace wopple
