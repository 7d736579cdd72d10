/*
 * Steps a drop and its bounces by hand, once per fixed step.
 */
#include "track/obstacles/Bouncing.h"

#include "platform/engine/GameTime.h"
#include "platform/engine/Transform.h"

namespace wopple {

void Bouncing::FixedUpdate() {
  if (!startBouncing) return;
  const float dt = GameTime::kFixedStep;
  Vec3 p = transform().position();
  if (glm::length(velocity) > sleepThreshold || p.y > floorHeight) velocity.y += gravity * dt;
  p += velocity * dt;
  if (p.y <= floorHeight) {
    p.y = floorHeight;
    velocity.y = -velocity.y;
    // Damps all three axes: landing at -20 leaves 4 upward with the default 0.2.
    velocity *= bounceCooef;
  }
  transform().SetPosition(p);
}

}  // namespace wopple
