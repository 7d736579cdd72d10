#include "track/obstacles/CubesPopUp.h"

#include "shared/GameConstants.h"
#include "platform/physics/Collider.h"
#include "platform/engine/NamedTween.h"
#include "platform/engine/World.h"

namespace wopple {

void CubesPopUp::OnTriggerEnter(Collider& other) {
  if (other.gameObject().CompareTag(GameConstants::TAG_PLAYER)) StartCoroutine(PopUp());
}

Routine CubesPopUp::PopUp() {
  // Copied: the editor list may not change under a running routine.
  const std::vector<ObjectRef> list = cubes;
  for (const ObjectRef& cube : list) {
    // A cube removed from the segment is passed over, the others still rise on time.
    if (GameObject* c = cube.Get()) MoveBy(*c, Vec3{0, distance, 0}, time);
    co_await WaitForSeconds(0.1f);
  }
}

}  // namespace wopple
