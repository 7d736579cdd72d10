/*
 * Starts a timed routine that activates the pillars in list order.
 */
#include "track/obstacles/FallDownPillars.h"

#include "shared/GameConstants.h"
#include "platform/physics/Collider.h"
#include "platform/engine/World.h"

namespace wopple {

void FallDownPillars::OnTriggerEnter(Collider& other) {
  if (other.gameObject().CompareTag(GameConstants::TAG_PLAYER)) StartCoroutine(Activate());
}

Routine FallDownPillars::Activate() {
  // Copied so that a change to the member cannot upset the loop between waits.
  const std::vector<ObjectRef> list = pillars;
  for (const ObjectRef& pillar : list) {
    if (GameObject* p = pillar.Get()) p->SetActive(true);
    co_await WaitForSeconds(0.1f);
  }
}

}  // namespace wopple
