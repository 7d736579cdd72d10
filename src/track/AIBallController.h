#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Rigidbody.h"

namespace wopple {

// A rival ball carried by a segment: rolls straight ahead at 30 while a run is on, stays inside
// the track, is never thrown up and never speeds up, and bursts on an obstacle without touching
// the run, the score or the diamonds.
class AIBallController : public Behaviour {
 public:
  float ballHorzRange = 4;
  float forwardDetectDistance = 10;
  ObjectRef trailRenderer;
  ObjectRef groundCheck;
  int obstacleMask = 0;
  int groundMask = ~0;
  const Prototype* splashEffectPrefab = nullptr;
  const Prototype* explosionEffectPref = nullptr;
  const Prototype* ballCollisionSoundPref = nullptr;

  static void DeclareFields(FieldList<AIBallController>& f) {
    f.Add("ballHorzRange", &AIBallController::ballHorzRange)
        .Add("forwardDetectDistance", &AIBallController::forwardDetectDistance)
        .Add("trailRenderer", &AIBallController::trailRenderer)
        .Add("groundCheck", &AIBallController::groundCheck)
        .Add("obstacleMask", &AIBallController::obstacleMask)
        .Add("groundMask", &AIBallController::groundMask)
        .Add("splashEffectPrefab", &AIBallController::splashEffectPrefab)
        .Add("explosionEffectPref", &AIBallController::explosionEffectPref)
        .Add("ballCollisionSoundPref", &AIBallController::ballCollisionSoundPref);
  }

  float Speed() const { return speed; }
  bool IsGrounded() const { return isGrounded; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  Rigidbody* myRigidBody = nullptr;
  float ballStartSpeed = 30;
  float speed = 30;
  bool isGrounded = false;
};

}  // namespace wopple
