/*
 * Passes the player ball's entry on to the Animator found in Awake.
 */
#include "track/obstacles/Obstacle.h"

#include "shared/GameConstants.h"
#include "platform/physics/Collider.h"
#include "platform/engine/GameObject.h"

namespace wopple {

void Obstacle::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(GameConstants::TAG_PLAYER)) return;
  // Without an Animator the entry is ignored.
  if (myAnimator) myAnimator->SetTrigger(ANIM_START);
}

}  // namespace wopple
