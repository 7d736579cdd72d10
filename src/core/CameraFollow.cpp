#include "core/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "core/CameraSight.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace wopple {

float CameraFollow::ReMap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

void CameraFollow::Awake() { initialPosition = transform().position(); }

void CameraFollow::FollowPlayer(GameObject& target) {
  player = target.ref();
  ResetCamera();
}

void CameraFollow::ResetCamera() {
  shakeLeft = 0;
  shakeOffset = Vec3(0);
  transform().SetPosition(initialPosition);
}

void CameraFollow::Shake(float seconds, float amplitude, float frequency) {
  shakeSeconds = shakeLeft = std::max(seconds, 0.0f);
  shakeAmplitude = amplitude;
  shakeFrequency = frequency;
}

void CameraFollow::TakeShakeOff() {
  transform().SetPosition(transform().position() - shakeOffset);
  shakeOffset = Vec3(0);
}

void CameraFollow::PutShakeOn(float dt) {
  if (shakeLeft > 0) {
    shakeLeft = std::max(0.0f, shakeLeft - dt);
    // A fixed wobble, not random draws, so the game's draws and a seeded run stay as they were;
    // the two axes at unrelated rates so the picture does not swing on one line.
    const float age = shakeSeconds - shakeLeft, fade = shakeLeft / shakeSeconds;
    const float w = 6.2831853f * shakeFrequency * age;
    const Quat rot = transform().rotation();
    shakeOffset = shakeAmplitude * fade * fade * (rot * kRight * std::sin(w) + rot * kUp * std::sin(1.37f * w + 1.1f));
    transform().SetPosition(transform().position() + shakeOffset);
  }
}

void CameraFollow::LateUpdate() {
  // After a crash the ball is only switched off, so the camera stays where it stopped; once the
  // run's objects are gone it waits for a new ball.
  // The shake is put on last, so following and hiding see the camera where it stands.
  TakeShakeOff();
  if (GameObject* ball = player.Get()) {
    const Vec3 target = ball->transform().position() + offSet;
    newPos = Vec3(ReMap(target.x, -4, 4, -2, 2), target.y, target.z);
    transform().SetPosition(SmoothDamp(transform().position(), newPos, velocityVec, 0, world().time().deltaTime));
    HideWhatStandsInTheWay(ball->transform().position());
  }
  PutShakeOn(world().time().deltaTime);
}

void CameraFollow::OnDisable() {
  for (const ObjectRef& o : hidden) Show(true, o);
  hidden.clear();
}

void CameraFollow::HideWhatStandsInTheWay(Vec3 ball) {
  std::vector<ObjectRef> now;
  const PhysicsWorld* physics = world().GetService<PhysicsWorld>();
  if (const Camera* camera = gameObject().GetComponent<Camera>(); physics && camera)
    for (GameObject* o : ObstaclesInTheWay(*physics, ball, *camera)) now.push_back(o->ref());
  for (const ObjectRef& o : hidden)
    if (std::find(now.begin(), now.end(), o) == now.end()) Show(true, o);
  for (const ObjectRef& o : now) Show(false, o);
  hidden = std::move(now);
}

void CameraFollow::Show(bool shown, const ObjectRef& obstacle) {
  if (GameObject* o = obstacle.Get())
    for (MeshRenderer* r : o->GetComponentsInChildren<MeshRenderer>(true)) r->SetEnabled(shown);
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
