/*
 * Redraws world X from the run's random source at each enable, keeping Y and Z.
 */
#include "track/obstacles/OpenWayObstacle.h"

#include "platform/engine/World.h"

namespace wopple {

void OpenWayObstacle::OnEnable() {
  Vec3 p = transform().position();
  p.x = world().runRandom().Range(-range, range);
  transform().SetPosition(p);
}

}  // namespace wopple
