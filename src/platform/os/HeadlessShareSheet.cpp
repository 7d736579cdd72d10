/*
 * Looks the service up by its interface and lets the dynamic cast check its real type.
 */
#include "platform/os/HeadlessShareSheet.h"

#include "platform/engine/World.h"

namespace wopple {

HeadlessShareSheet* HeadlessShareSheet::Of(const World& world) {
  return dynamic_cast<HeadlessShareSheet*>(world.GetService<ShareSheet>());
}

}  // namespace wopple
