/*
 * Starts the shared sideways ping-pong with a leg of 2.5 to 5 seconds.
 */
#include "track/obstacles/CubeHorizontalMovement.h"

#include "track/obstacles/PingPongMover.h"

namespace wopple {

void CubeHorizontalMovement::StartMoving() { StartSidewaysPingPong(gameObject(), transformDistance, 2.5f, 5.0f); }

}  // namespace wopple
