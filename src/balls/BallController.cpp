/*
 * Runs the player ball from its first speed to its crash. Awake picks the start speed by mission,
 * and Start replaces it when an earlier game left a speed to carry on from. Spawner triggers raise
 * speedMilestone, Update moves speed up to it frame by frame, and FixedUpdate turns speed and the
 * finger's travel into the body's velocity. Both updates depend on GameController::isGameRunning.
 * An obstacle hit or a fall ends in Crash, which switches the ball off.
 */
#include "balls/BallController.h"

#include "balls/BallMotion.h"

#include <algorithm>

#include "core/CameraFollow.h"
#include "shared/GameConstants.h"
#include "core/GameController.h"
#include "core/ObstacleKind.h"
#include "shared/GameManager.h"
#include "shared/Saturating.h"
#include "core/WarpParticleFollow.h"
#include "stats/RunTally.h"
#include "shared/GameHUDPanelController.h"
#include "shared/MissionManager.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace wopple {

namespace {
int CurrentMission() {
  const MissionManager* missions = MissionManager::Instance();
  return missions ? missions->CurrentMissionNumber() : 1;
}
}  // namespace

void BallController::Awake() {
  ballInputHandler = gameObject().GetComponent<BallInputHandler>();
  myRigidBody = gameObject().GetComponent<Rigidbody>();
  const int m = CurrentMission();
  // The chosen value replaces the field itself, so Pace and the clamp in OnTriggerEnter work from
  // it too. From SCORE_500_MISSION on, the field's own value stands.
  if (m < MissionManager::SCORE_300_MISSION) ballStartSpeed = 25;
  else if (m < MissionManager::SCORE_500_MISSION) ballStartSpeed = 30;
  speed = speedMilestone = ballStartSpeed;
}

void BallController::Start() {
  if (GameObject* camera = world().FindWithTag("MainCamera"))
    if (auto* follow = camera->GetComponent<CameraFollow>()) {
      follow->player = gameObject().ref();
      follow->ResetCamera();
    }
  if (GameObject* warp = world().FindWithTag(GameConstants::TAG_WARP_PARTICLE))
    if (auto* follow = warp->GetComponent<WarpParticleFollow>()) {
      follow->FollowPlayer(gameObject());
      speedLines = follow;
    }
  const float carried = GameManager::Instance()->LastGameBallSpeed();
  if (carried > 0) speed = speedMilestone = carried;  // a continuation resumes at its speed
  if (SoundIsOn() && gameMusicAS) gameMusicAS->Play();
  RunTally::Rolling(world().time().time, GameManager::Instance()->CollectedDiamonds());
}

void BallController::Update() {
  if (!GameController::isGameRunning) return;
  if (GameObject* trail = trailRenderer.Get()) trail->SetActive(isGrounded);
  const float dt = world().time().deltaTime;
  if (allowSpeedIncrease) {
    speed += dt;  // 1 unit per second, per second
    if (speed >= speedMilestone) {
      speed = speedMilestone;
      allowSpeedIncrease = false;
    }
  }
  if (WarpParticleFollow* lines = speedLines.Get()) lines->SetPace(Pace());
  scoreElapsedTime += dt;
  if (scoreElapsedTime > 0.1f) {
    // The remainder is dropped, so at most one score tick falls in a frame: with frames of 0.03 s
    // it comes on the fourth, at 0.12 s.
    scoreElapsedTime = 0;
    GameManager& game = *GameManager::Instance();
    const float forward = transform().position().z;
    game.Score(SaturatingAdd(game.LastGameScore(), ScoreOfDistance(forward)));
    game.LastTravelDistance(game.LastGameTravelDistance() + forward);
    if (auto* hud = GameHUDPanelController::Instance()) hud->UpdateGameHUDScore();
  }
}

void BallController::FixedUpdate() {
  if (!myRigidBody) return;
  if (!GameController::isGameRunning) {
    myRigidBody->SetVelocity(Vec3(0));
    return;
  }
  if (isJumper) {
    // The push lasts four steps: the flag clears when the counter reaches 4, but that step still
    // gets its force.
    jumpCounter += 1;
    if (jumpCounter >= 4) {
      isJumper = false;
      jumpCounter = 0;
    }
    myRigidBody->AddForce(Vec3(0, 1000, 0));  // a continuous force over the step, not an impulse
  }
  isGrounded = IsOnGround(world(), GroundPoint(groundCheck, transform()), groundMask);

  Vec3 v = myRigidBody->velocity();
  // TakeStepInput moves its record of the finger on, so call it once a step: a second call would
  // find no finger travel left.
  v.x = (ballInputHandler ? ballInputHandler->TakeStepInput() : 0.0f) * smoothnessX;
  v.z = speed;
  if (isGrounded) v.y = 0;
  else if (!isJumper) v.y = v.y - 0.1f * speed;  // an extra pull down that grows with speed
  // The order matters: KeepOnTrack drops outward velocity at the edge, and setting the velocity
  // after it would bring that back.
  SetVelocityAtSpeed(*myRigidBody, v, speed);
  KeepOnTrack(*myRigidBody, ballHorzRange);
  // A ball that has dropped off the track would fall for ever and the run never end.
  if (myRigidBody->position().y < kFallenBelow) Crash("fall");
}

void BallController::OnTriggerEnter(Collider& other) {
  GameObject& o = other.gameObject();
  if (o.CompareTag(GameConstants::TAG_SPAWNER)) {
    if (auto* controller = GameController::Instance()) controller->SpawnPlateform();
    GameManager& game = *GameManager::Instance();
    game.SpawnedPlatforms(SaturatingAdd(game.SpawnedPlatforms(), 1));
    // Every third platform raises the target, not the speed itself. From 25 it goes to 29, which
    // Update reaches after about four seconds; from 57 it stops at the top speed of 60. The target
    // is what gets stored, so a continuation starts there even if the climb was cut short.
    if (game.SpawnedPlatforms() % 3 == 0) {
      speedMilestone = std::clamp(speedMilestone + SPEED_INCR, ballStartSpeed, ballTopSpeed);
      game.LastGameBallSpeed(speedMilestone);
      allowSpeedIncrease = true;
    }
  } else if (o.CompareTag(GameConstants::TAG_JUMPER)) {
    isJumper = true;  // the counter goes on: a pad met during a push does not lengthen it
    if (const MissionManager* missions = MissionManager::Instance(); missions && missions->IsJumperMission()) {
      GameManager& game = *GameManager::Instance();
      game.CurrentGameJumpers(SaturatingAdd(game.CurrentGameJumpers(), 1));
    }
  }
}

void BallController::OnCollisionEnter(const Collision& collision) {
  if (collision.tag != GameConstants::TAG_OBSTACLE) return;
  // The tag comes from the collision itself, so a hit still ends the run when the obstacle can't
  // be reached; only its kind is lost.
  const GameObject* obstacle = collision.gameObject.Get();
  Crash(obstacle ? ObstacleKind(*obstacle) : "obstacle");
}

float BallController::Pace() const {
  // Equal speeds would divide by zero below, so the answer is then all or nothing. Otherwise, with
  // 25 and 60, a speed of 42.5 gives 17.5 / 35 = 0.5.
  if (ballTopSpeed <= ballStartSpeed) return speed >= ballTopSpeed ? 1.0f : 0.0f;
  return std::clamp((speed - ballStartSpeed) / (ballTopSpeed - ballStartSpeed), 0.0f, 1.0f);
}

void BallController::Crash(std::string cause) {
  // The tally is closed before GameOver runs. The effects are not children of the ball, so
  // switching it off at the end leaves them in place.
  RunTally::Stopped(world().time().time, std::move(cause));
  const bool soundOn = SoundIsOn();
  if (soundOn && gameMusicAS) gameMusicAS->Stop();
  LeaveCrashEffects(world(), {splashEffectPrefab, explosionEffectPref, ballCollisionSoundPref}, transform().position(),
                    GroundPoint(groundCheck, transform()), soundOn);
  if (GameController* controller = GameController::Instance(); controller && crashPunchPref)
    world().Instantiate(*crashPunchPref, transform().position(), Quat(1, 0, 0, 0), &controller->transform());
  if (GameController* controller = GameController::Instance()) controller->GameOver();
  gameObject().SetActive(false);
}

}  // namespace wopple
