/*
 * Builds the looping tween shared by the sideways movers.
 */
#include "track/obstacles/PingPongMover.h"

#include "platform/engine/NamedTween.h"
#include "platform/engine/World.h"

namespace wopple {

void StartSidewaysPingPong(GameObject& object, float distance, float minTime, float maxTime) {
  Random& random = object.world().runRandom();
  // Time is drawn before delay; swapping them would change the motion that the same random
  // sequence gives.
  const float time = random.Range(minTime, maxTime);
  const float delay = random.Range(0.0f, 1.0f);
  MoveBy(object, {{"x", distance}, {"time", time}, {"looptype", "pingPong"}, {"easetype", "linear"}, {"delay", delay}});
}

}  // namespace wopple
