#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace wopple {

// Falls under its own gravity onto a floor at a fixed height and bounces until it rests there.
// Hand-rolled rather than a Bullet body: the drop must be the same on every copy of a segment.
class Bouncing : public Behaviour {
 public:
  bool startBouncing = false;
  Vec3 velocity{0, 0, 0};
  float floorHeight = 5;
  float sleepThreshold = 0.05f;
  float bounceCooef = 0.2f;
  float gravity = -100;

  void OnEnable() override { startBouncing = true; }
  void FixedUpdate() override;
};

}  // namespace wopple
