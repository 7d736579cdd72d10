#include "core/CameraFollow.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace wopple {

float CameraFollow::ReMap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

void CameraFollow::Awake() { initialPosition = transform().position(); }

void CameraFollow::FollowPlayer(GameObject& target) {
  player = target.ref();
  ResetCamera();
}

void CameraFollow::ResetCamera() { transform().SetPosition(initialPosition); }

void CameraFollow::LateUpdate() {
  // After a crash the ball is only switched off, so the camera stays where it stopped; once the
  // run's objects are gone it waits for a new ball.
  GameObject* ball = player.Get();
  if (!ball) return;
  const Vec3 target = ball->transform().position() + offSet;
  newPos = Vec3(ReMap(target.x, -4, 4, -2, 2), target.y, target.z);
  transform().SetPosition(SmoothDamp(transform().position(), newPos, velocityVec, 0, world().time().deltaTime));
}

// Written here from the usual closed form of a critically damped spring (Game Programming Gems 4,
// "Critically Damped Ease-In/Ease-Out Smoothing"), as no library of ours offers it.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec3 change = current - target;
  const Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  Vec3 output = target + (change + temp) * exp;
  // Never overshoot the target.
  if (glm::dot(target - current, output - target) > 0) {
    output = target;
    velocity = deltaTime > 0 ? (output - target) / deltaTime : Vec3(0);
  }
  return output;
}

}  // namespace wopple
