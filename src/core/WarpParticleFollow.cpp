#include "core/WarpParticleFollow.h"

#include "core/GameController.h"
#include "platform/engine/GameObject.h"

namespace wopple {

void WarpParticleFollow::FollowPlayer(GameObject& target) {
  player = target.ref();
  ResetParticleSystem();
}

void WarpParticleFollow::ResetParticleSystem() { transform().SetPosition(initialPosition); }

void WarpParticleFollow::Update() {
  if (!GameController::isGameRunning) return;
  GameObject* ball = player.Get();
  if (!ball) return;
  transform().SetPosition(Vec3(0, initialPosition.y, ball->transform().position().z + OFFSET.z));
}

}  // namespace wopple
