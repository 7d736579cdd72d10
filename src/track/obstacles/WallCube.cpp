/*
 * Sizes a cube at random on enable, then eases it between two heights each frame.
 */
#include "track/obstacles/WallCube.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace wopple {

void WallCube::Init() {
  Random& random = world().runRandom();
  maximumHeight = random.Range(5, 13);
  const Vec3 s = transform().localScale();
  transform().SetLocalScale({s.x, static_cast<float>(maximumHeight), s.z});
  // Integer halving with the upper end left out: height 12 draws from 2 to 5.
  movement = static_cast<float>(random.Range(2, maximumHeight / 2));
  targetY = movement;
  Vec3 p = transform().position();
  p.y = random.Range(-targetY, targetY);
  transform().SetPosition(p);
}

void WallCube::Update() {
  Vec3 p = transform().position();
  // Turns half a unit early, because the easing below slows down near its target.
  if (p.y >= movement - 0.5f)
    targetY = -movement;
  else if (p.y <= 0.5f - movement)
    targetY = movement;
  // Clamped so that a long frame cannot overshoot the target.
  const float t = std::clamp(world().time().deltaTime * 1.5f, 0.0f, 1.0f);
  p.y += (targetY - p.y) * t;
  transform().SetPosition(p);
}

}  // namespace wopple
