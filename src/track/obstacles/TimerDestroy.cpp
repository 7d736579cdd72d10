/*
 * Schedules the object's removal once, from Start, with the delay set in content.
 */
#include "track/obstacles/TimerDestroy.h"

#include "platform/engine/World.h"

namespace wopple {

void TimerDestroy::Start() { world().Destroy(gameObject(), time); }

}  // namespace wopple
