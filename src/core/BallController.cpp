/*
 * Drives the ball through a run: steering, speed, jumps, score and the crash. Update ramps the
 * speed and reports distance, while FixedUpdate turns that speed and the input handler's
 * horizontalInput into the body's velocity and sets isGrounded, which Update reads for the trail.
 * Triggers feed the same state, raising speedMilestone for Update to climb to or setting isJumper
 * for FixedUpdate to push with. Awake sets the start speed before Start, which may replace it with
 * a carried-over one.
 */
#include "core/BallController.h"

#include <algorithm>

#include "core/CameraFollow.h"
#include "core/GameConstants.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/WarpParticleFollow.h"
#include "panels/GameHUDPanelController.h"
#include "panels/MissionManager.h"
#include "panels/SoundManager.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace wopple {

namespace {
int CurrentMission() {
  const MissionManager* missions = MissionManager::Instance();
  return missions ? missions->CurrentMissionNumber() : 1;
}
}  // namespace

bool BallController::SoundOn() {
  const SoundManager* sound = SoundManager::Instance();
  return sound && sound->EnableSound();
}

Vec3 BallController::GroundCheckPosition() const {
  const GameObject* g = groundCheck.Get();
  return g ? g->transform().position() : transform().position();
}

void BallController::Awake() {
  ballInputHandler = gameObject().GetComponent<BallInputHandler>();
  myRigidBody = gameObject().GetComponent<Rigidbody>();
  const int m = CurrentMission();
  // Missions 1 to 3 start at 25 and 4 to 7 at 30; from 8 on ballStartSpeed keeps the value it
  // already had.
  if (m < 4) ballStartSpeed = 25;
  else if (m < 8) ballStartSpeed = 30;
  speed = speedMilestone = ballStartSpeed;
}

void BallController::Start() {
  if (GameObject* camera = world().FindWithTag("MainCamera"))
    if (auto* follow = camera->GetComponent<CameraFollow>()) {
      follow->player = gameObject().ref();
      follow->ResetCamera();
    }
  if (GameObject* warp = world().FindWithTag(GameConstants::TAG_WARP_PARTICLE))
    if (auto* follow = warp->GetComponent<WarpParticleFollow>()) follow->FollowPlayer(gameObject());
  const float carried = GameManager::Instance()->LastGameBallSpeed();
  if (carried > 0) speed = speedMilestone = carried;  // a continuation resumes at its speed
  if (SoundOn() && gameMusicAS) gameMusicAS->Play();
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
  scoreElapsedTime += dt;
  if (scoreElapsedTime > 0.1f) {
    scoreElapsedTime = 0;
    GameManager& game = *GameManager::Instance();
    const float forward = transform().position().z;
    // Both totals are worked out afresh from the ball's z and the last game's figures, so the time
    // dropped when the timer resets loses no score.
    game.Score(game.LastGameScore() + ScoreOfDistance(forward));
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
    jumpCounter += 1;
    // The push lasts four physics steps: the flag drops on the fourth, but the force below is
    // still added in that step.
    if (jumpCounter >= 4) {
      isJumper = false;
      jumpCounter = 0;
    }
    myRigidBody->AddForce(Vec3(0, 1000, 0));  // a continuous force over the step, not an impulse
  }
  const PhysicsWorld* physics = world().GetService<PhysicsWorld>();
  isGrounded = physics && physics->Raycast(GroundCheckPosition(), -kUp, 0.1f, static_cast<uint32_t>(groundMask)).has_value();

  Vec3 v = myRigidBody->velocity();
  v.x = (ballInputHandler ? ballInputHandler->horizontalInput : 0.0f) * smoothnessX;
  v.z = speed;
  if (isGrounded) v.y = 0;
  else if (!isJumper) v.y = v.y - 0.1f * speed;  // an extra pull down that grows with speed
  // The ball always moves at exactly `speed`: steering and falling take their share of it.
  const float length = glm::length(v);
  // With speed 20 and a sideways 15 the length is 25, so (15, 0, 20) becomes (12, 0, 16). A zero
  // length is left alone to avoid dividing by zero.
  myRigidBody->SetVelocity(length > 0 ? v / length * speed : v);

  Vec3 p = myRigidBody->position();
  if (p.x <= -ballHorzRange || p.x >= ballHorzRange) {
    const float x = p.x;
    p.x = std::clamp(p.x, -ballHorzRange, ballHorzRange);
    myRigidBody->SetPosition(p);
    Vec3 w = myRigidBody->velocity();
    // Only outward motion is removed, judged by the position before clamping, so the ball can
    // still steer back in. Coming after the scaling, this can leave the ball slower than `speed`.
    if ((x <= -ballHorzRange && w.x < 0) || (x >= ballHorzRange && w.x > 0)) {
      w.x = 0;
      myRigidBody->SetVelocity(w);
    }
  }
}

void BallController::OnTriggerEnter(Collider& other) {
  GameObject& o = other.gameObject();
  if (o.CompareTag(GameConstants::TAG_SPAWNER)) {
    if (auto* controller = GameController::Instance()) controller->SpawnPlateform();
    GameManager& game = *GameManager::Instance();
    game.SpawnedPlatforms(game.SpawnedPlatforms() + 1);
    // The target rises at every third spawner, at counts 3, 6, 9 and so on, up to ballTopSpeed;
    // the speed itself then climbs in Update.
    if (game.SpawnedPlatforms() % 3 == 0) {
      speedMilestone = std::clamp(speedMilestone + SPEED_INCR, ballStartSpeed, ballTopSpeed);
      // The target is stored, not the current speed, so a continuation starts at the full
      // milestone even if the climb was unfinished.
      game.LastGameBallSpeed(speedMilestone);
      allowSpeedIncrease = true;
    }
  } else if (o.CompareTag(GameConstants::TAG_JUMPER)) {
    isJumper = true;  // the counter goes on: a pad met during a push does not lengthen it
    if (const MissionManager* missions = MissionManager::Instance(); missions && missions->IsJumperMission()) {
      GameManager& game = *GameManager::Instance();
      game.CurrentGameJumpers(game.CurrentGameJumpers() + 1);
    }
  }
}

void BallController::OnCollisionEnter(const Collision& collision) {
  if (collision.tag != GameConstants::TAG_OBSTACLE) return;
  const Vec3 p = GroundCheckPosition();
  GameController* controller = GameController::Instance();
  Transform* run = controller ? &controller->transform() : nullptr;
  if (SoundOn()) {
    if (gameMusicAS) gameMusicAS->Stop();
    // The crash sound is left in the scene; it removes itself.
    if (ballCollisionSoundPref) world().Instantiate(*ballCollisionSoundPref, transform().position(), Quat(1, 0, 0, 0));
  }
  // The splash is placed no lower than 0.05: a ground check at -0.2 is lifted to 0.05, one at 0.3
  // stays.
  if (splashEffectPrefab)
    world().Instantiate(*splashEffectPrefab, Vec3(p.x, std::max(p.y, 0.05f), p.z), Quat(1, 0, 0, 0), run);
  if (explosionEffectPref) world().Instantiate(*explosionEffectPref, transform().position(), Quat(1, 0, 0, 0), run);
  if (controller) controller->GameOver();
  gameObject().SetActive(false);
}

}  // namespace wopple
