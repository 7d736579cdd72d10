/*
 * Picks the Animator's playback speed once, at start.
 */
#include "track/obstacles/TableRotator.h"

#include <spdlog/spdlog.h>

#include "platform/engine/World.h"

namespace wopple {

void TableRotator::Start() {
  myAnimator = gameObject().GetComponent<Animator>();
  // Drawn before the Animator is tested, so a missing one does not shift later draws from the
  // run's random source.
  const float speed = inSpeed ? world().runRandom().Range(0.4f, 0.8f) : world().runRandom().Range(0.1f, 0.4f);
  if (!myAnimator) {
    spdlog::error("TableRotator on '{}' has no Animator to set the speed of", gameObject().name());
    return;
  }
  myAnimator->speed = speed;
}

}  // namespace wopple
