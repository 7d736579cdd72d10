/*
 * Copies the file's path to the clipboard and then opens the file. The steps are independent: a
 * failed copy does not stop the opening, and only the copy decides the result.
 */
#include "platform/os/DesktopShareSheet.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/os/UrlText.h"

namespace wopple {

bool DesktopShareSheet::Share(const std::string& filePath, const std::string&, const std::string&) {
  const bool copied = SDL_SetClipboardText(filePath.c_str()) == 0;
  if (!copied) spdlog::warn("Share: cannot put the picture's path on the clipboard: {}", SDL_GetError());
  const std::string url = FileUrl(filePath);
  if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("Share: cannot open {}: {}", url, SDL_GetError());
  return copied;
}

}  // namespace wopple
