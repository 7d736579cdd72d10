/*
 * Finds the main camera by its tag; without one the message is dropped.
 */
#include "shared/ScreenMessage.h"

#include "platform/engine/World.h"

namespace wopple {

void SendScreenMessage(World& world, const char* message, bool value) {
  if (GameObject* camera = world.FindWithTag("MainCamera")) camera->SendMessage(message, value);
}

}  // namespace wopple
