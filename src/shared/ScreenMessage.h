#pragma once

namespace wopple {

class World;

// Sends a screen message to the main camera's screen switcher; a missing receiver is no error.
// Every part of the game shows and hides panels this way ("ActivateGamePlay", true).
void SendScreenMessage(World& world, const char* message, bool value);

}  // namespace wopple
