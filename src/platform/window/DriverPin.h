#pragma once

namespace wopple {

// Keeps the loaded Mesa DRI driver (swrast_dri.so and the like) in memory until the program ends.
// SDL unloads it with the last GL context, and the driver does not free everything it allocated
// first: the sanitizer build then reports those blocks as our leaks. Pinning it also spares a
// reload when a window is opened again.
void PinGlDriver();

}  // namespace wopple
