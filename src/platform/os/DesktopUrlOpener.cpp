#include "platform/os/DesktopUrlOpener.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/os/UrlText.h"

namespace wopple {

void DesktopUrlOpener::OpenURL(const std::string& url) {
  if (!IsUrl(url)) {
    spdlog::warn("Not opening \"{}\": it is not a URL", url);
    return;
  }
  // Success only means an opener was started; the desktop reports nothing further.
  if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace wopple
