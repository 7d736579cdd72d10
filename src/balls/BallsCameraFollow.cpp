#include "balls/BallsCameraFollow.h"

#include "core/CameraFollow.h"
#include "platform/engine/World.h"

namespace wopple {

void BallsCameraFollow::Awake() {
  if (GameObject* ball = player.Get()) offSet = transform().position() - ball->transform().position();
}

void BallsCameraFollow::LateUpdate() {
  GameObject* ball = player.Get();
  if (!ball) return;
  newPos = ball->transform().position() + offSet;
  // A smooth time of 0 lands on the target in the same frame.
  transform().SetPosition(SmoothDamp(transform().position(), newPos, velocityVec, 0, world().time().deltaTime));
}

}  // namespace wopple
