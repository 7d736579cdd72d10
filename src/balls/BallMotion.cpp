/*
 * Stateless helpers for a rolling ball and its crash. In a physics step the ball tests the ground,
 * sets its velocity, then is held to the track; the effects come once, at the crash. Managers or
 * services that are absent are tolerated.
 */
#include "balls/BallMotion.h"

#include <algorithm>

#include "balls/ThemeManager.h"
#include "core/GameController.h"
#include "shared/SoundManager.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"

namespace wopple {

bool SoundIsOn() {
  const SoundManager* sound = SoundManager::Instance();
  return sound && sound->EnableSound();
}

Vec3 GroundPoint(const ObjectRef& groundCheck, const Transform& ball) {
  const GameObject* g = groundCheck.Get();
  return g ? g->transform().position() : ball.position();
}

bool IsOnGround(const World& world, Vec3 groundPoint, int groundMask) {
  const PhysicsWorld* physics = world.GetService<PhysicsWorld>();
  // No physics service counts as not grounded. A mask of ~0 casts to all bits set.
  return physics && physics->Raycast(groundPoint, -kUp, 0.1f, static_cast<uint32_t>(groundMask)).has_value();
}

void SetVelocityAtSpeed(Rigidbody& body, Vec3 v, float speed) {
  const float length = glm::length(v);
  // A zero vector has no direction and would divide by zero, so it is set as it is. At speed 40,
  // (30, 0, 40) has length 50 and becomes (24, 0, 32).
  body.SetVelocity(length > 0 ? v / length * speed : v);
}

void KeepOnTrack(Rigidbody& body, float range) {
  Vec3 p = body.position();
  if (p.x > -range && p.x < range) return;
  const float x = p.x;
  p.x = std::clamp(p.x, -range, range);
  body.SetPosition(p);
  Vec3 w = body.velocity();
  // With a range of 4, a ball at 4.3 is put back to 4; a sideways velocity of 5 becomes 0, while
  // -5 stays.
  if ((x <= -range && w.x < 0) || (x >= range && w.x > 0)) {
    w.x = 0;
    body.SetVelocity(w);
  }
}

void LeaveCrashEffects(World& world, const CrashEffects& effects, Vec3 ballPosition, Vec3 groundPoint, bool soundOn) {
  GameController* controller = GameController::Instance();
  Transform* run = controller ? &controller->transform() : nullptr;
  const Quat none(1, 0, 0, 0);
  if (soundOn && effects.sound) world.Instantiate(*effects.sound, ballPosition, none);
  if (effects.splash)
    world.Instantiate(*effects.splash, Vec3(groundPoint.x, std::max(groundPoint.y, 0.05f), groundPoint.z), none, run);
  if (effects.explosion) {
    GameObject& burst = world.Instantiate(*effects.explosion, ballPosition, none, run);
    // Without a ThemeManager the explosion keeps its template's colour.
    if (auto* particles = burst.GetComponent<ParticleSystem>(); particles && ThemeManager::Instance())
      particles->startColor = ThemeManager::Instance()->BallExplosionColor();
  }
}

}  // namespace wopple
