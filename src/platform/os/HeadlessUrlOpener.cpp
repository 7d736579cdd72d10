/*
 * Looks the opener up by its interface and lets the dynamic cast check its real type.
 */
#include "platform/os/HeadlessUrlOpener.h"

#include "platform/engine/World.h"

namespace wopple {

HeadlessUrlOpener* HeadlessUrlOpener::Of(const World& world) {
  return dynamic_cast<HeadlessUrlOpener*>(world.GetService<UrlOpener>());
}

}  // namespace wopple
