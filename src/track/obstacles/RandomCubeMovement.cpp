/*
 * Loops a cube between its place and one offset drawn at start.
 */
#include "track/obstacles/RandomCubeMovement.h"

#include "platform/engine/NamedTween.h"
#include "platform/engine/World.h"

namespace wopple {

void RandomCubeMovement::StartMoving() {
  Random& random = world().runRandom();
  // The draws run x, z, time; reordering them changes what the same random sequence gives.
  const float x = random.Range(-HORIZONTAL_RANGE, HORIZONTAL_RANGE);
  const float z = random.Range(-VERTICAL_RANGE, VERTICAL_RANGE);
  const float time = random.Range(1.0f, 3.0f);
  MoveBy(gameObject(), {{"x", x}, {"z", z}, {"time", time}, {"looptype", "pingPong"}, {"easetype", "linear"}});
}

}  // namespace wopple
