/*
 * Moves the cube by frame time at a pace drawn in Start, and turns it by distance travelled.
 */
#include "track/obstacles/WallCubeMovement.h"

#include "platform/engine/World.h"

namespace wopple {

namespace {
constexpr float kTurnDistance = 1.5f;
}

void WallCubeMovement::Start() { smoothFactor = world().runRandom().Range(0.5f, 2.0f); }

void WallCubeMovement::Update() {
  const float step = world().time().deltaTime * smoothFactor;
  Vec3 p = transform().position();
  p.x += moveRight ? step : -step;
  transform().SetPosition(p);
  travelDistance += step;
  // Tested after the move, so a leg can pass 1.5 by up to one step.
  if (travelDistance > kTurnDistance) {
    moveRight = !moveRight;
    travelDistance = 0;
  }
}

}  // namespace wopple
