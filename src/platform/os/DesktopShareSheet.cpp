#include "platform/os/DesktopShareSheet.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/os/UrlText.h"

namespace wopple {

void DesktopShareSheet::Share(const std::string& filePath, const std::string& subject, const std::string& text) {
  const std::string clip = subject + "\n" + text;
  if (SDL_SetClipboardText(clip.c_str()) != 0)
    spdlog::warn("Share: cannot put the text on the clipboard: {}", SDL_GetError());
  const std::string url = FileUrl(filePath);
  if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("Share: cannot open {}: {}", url, SDL_GetError());
}

}  // namespace wopple
