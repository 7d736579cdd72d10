#pragma once
#include <string>
#include "balls/BallInputHandler.h"
#include "core/WarpParticleFollow.h"
#include "shared/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Rigidbody.h"

namespace wopple {

// Drives the player ball: constant forward speed rising in steps, the sideways part from the
// swipe, a ground check, the jumper pads' short push and a hard sideways limit; turns the
// forward position into the score, reacts to the track's triggers and ends the run on an obstacle.
class BallController : public Behaviour {
 public:
  static constexpr float SPEED_INCR = 4.0f;
  static constexpr float kFallenBelow = -10.0f;  // height at which a ball off the track counts as crashed

  float ballHorzRange = 4;
  float ballStartSpeed = 35;  // from mission 8 on; missions 1-7 set their own
  float ballTopSpeed = 60;
  float smoothnessX = 600;
  ObjectRef trailRenderer;
  ObjectRef groundCheck;
  int groundMask = ~0;
  const Prototype* splashEffectPrefab = nullptr;
  const Prototype* explosionEffectPref = nullptr;
  Ref<AudioSource> gameMusicAS;
  const Prototype* ballCollisionSoundPref = nullptr;
  const Prototype* crashPunchPref = nullptr;  // the camera shake and flash of the player's crash

  static void DeclareFields(FieldList<BallController>& f) {
    f.Add("ballHorzRange", &BallController::ballHorzRange)
        .Add("ballStartSpeed", &BallController::ballStartSpeed)
        .Add("ballTopSpeed", &BallController::ballTopSpeed)
        .Add("smoothnessX", &BallController::smoothnessX)
        .Add("trailRenderer", &BallController::trailRenderer)
        .Add("groundCheck", &BallController::groundCheck)
        .Add("groundMask", &BallController::groundMask)
        .Add("splashEffectPrefab", &BallController::splashEffectPrefab)
        .Add("explosionEffectPref", &BallController::explosionEffectPref)
        .Add("gameMusicAS", &BallController::gameMusicAS)
        .Add("ballCollisionSoundPref", &BallController::ballCollisionSoundPref)
        .Add("crashPunchPref", &BallController::crashPunchPref)
        .Needs<GameManager>();
  }

  float Speed() const { return speed; }
  float SpeedMilestone() const { return speedMilestone; }
  bool IsGrounded() const { return isGrounded; }
  bool AllowSpeedIncrease() const { return allowSpeedIncrease; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  // The run ends: `cause` is the obstacle kind, or "fall".
  void Crash(std::string cause);
  // How far the speed is from the start speed to the top speed, 0..1, for the speed lines.
  float Pace() const;

  Rigidbody* myRigidBody = nullptr;
  bool isJumper = false;
  bool allowSpeedIncrease = false;
  BallInputHandler* ballInputHandler = nullptr;
  float speed = 0;
  float speedMilestone = 0;
  float jumpCounter = 0;
  float scoreElapsedTime = 0;
  bool isGrounded = false;
  Ref<WarpParticleFollow> speedLines;
};

}  // namespace wopple
