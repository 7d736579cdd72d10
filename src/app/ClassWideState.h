#pragma once

namespace wopple {

// Puts every piece of the game's class-wide state back to its value at program start. The
// runtime calls it each time a scene loads, before the new scene's objects are built, so the
// new scene's managers claim their slots in their own Awake and nothing of the old scene's run
// leaks into it. What is set once at boot (configuration read from content, the store) is
// listed beside it and kept.
void ResetClassWideState();

}  // namespace wopple
