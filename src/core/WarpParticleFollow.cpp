/*
 * Moves the streak particles along with the ball while a run is going, and turns the ball's pace
 * into their rate and length. The position read in Awake gives both the reset point and the
 * lasting height.
 */
#include "core/WarpParticleFollow.h"

#include <algorithm>

#include "core/GameController.h"
#include "platform/engine/GameObject.h"

namespace wopple {

void WarpParticleFollow::FollowPlayer(GameObject& target) {
  player = target.ref();
  ResetParticleSystem();
}

void WarpParticleFollow::Awake() {
  initialPosition = transform().position();
  streaks = gameObject().GetComponent<ParticleSystem>();
  SetPace(0);
}

void WarpParticleFollow::ResetParticleSystem() {
  transform().SetPosition(initialPosition);
  SetPace(0);
}

void WarpParticleFollow::SetPace(float value) {
  pace = std::clamp(value, 0.0f, 1.0f);
  if (ParticleSystem* p = streaks.Get()) {
    // Linear blend: with the default fields, pace 0.5 gives 100 streaks a second, each 0.05 s
    // long.
    p->rateOverTime = rateAtStartSpeed + (rateAtTopSpeed - rateAtStartSpeed) * pace;
    p->stretch = stretchAtStartSpeed + (stretchAtTopSpeed - stretchAtStartSpeed) * pace;
  }
}

void WarpParticleFollow::Update() {
  if (!GameController::isGameRunning) return;
  GameObject* ball = player.Get();
  if (!ball) return;
  // Only z follows the ball, so its jumps and sideways moves don't shift the streaks.
  transform().SetPosition(Vec3(0, initialPosition.y, ball->transform().position().z + OFFSET.z));
}

}  // namespace wopple
