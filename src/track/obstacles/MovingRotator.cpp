/*
 * Starts the shared sideways ping-pong with legs of 1.5 to 5 seconds.
 */
#include "track/obstacles/MovingRotator.h"

#include "track/obstacles/PingPongMover.h"

namespace wopple {

void MovingRotator::StartMoving() { StartSidewaysPingPong(gameObject(), transformDistance, 1.5f, 5.0f); }

}  // namespace wopple
