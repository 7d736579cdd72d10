#include "track/AIBallController.h"

#include <spdlog/spdlog.h>

#include "balls/BallMotion.h"
#include "shared/GameConstants.h"
#include "core/GameController.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace wopple {

void AIBallController::Awake() {
  myRigidBody = gameObject().GetComponent<Rigidbody>();
  ballStartSpeed = speed = 30;
}

void AIBallController::Update() {
  if (!GameController::isGameRunning) return;
  if (GameObject* trail = trailRenderer.Get()) trail->SetActive(isGrounded);
}

void AIBallController::FixedUpdate() {
  if (!myRigidBody) return;
  if (!GameController::isGameRunning) {
    myRigidBody->SetVelocity(Vec3(0));  // waits in place until the run starts
    return;
  }
  isGrounded = IsOnGround(world(), GroundPoint(groundCheck, transform()), groundMask);
  // The probe only looks: a rival ball never swerves.
  if (const PhysicsWorld* physics = world().GetService<PhysicsWorld>();
      physics && physics->Raycast(transform().position(), kForward, forwardDetectDistance, static_cast<uint32_t>(obstacleMask)))
    spdlog::debug("obstacle found...");  // every step with something ahead: kept below the default level
  Vec3 v(0, 0, speed);
  if (!isGrounded) v.y = myRigidBody->velocity().y - 0.1f * speed;
  SetVelocityAtSpeed(*myRigidBody, v, speed);
  KeepOnTrack(*myRigidBody, ballHorzRange);
}

void AIBallController::OnCollisionEnter(const Collision& collision) {
  if (collision.tag != GameConstants::TAG_OBSTACLE) return;
  LeaveCrashEffects(world(), {splashEffectPrefab, explosionEffectPref, ballCollisionSoundPref}, transform().position(),
                    GroundPoint(groundCheck, transform()), SoundIsOn());
  gameObject().SetActive(false);  // the run goes on
}

}  // namespace wopple
