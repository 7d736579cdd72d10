#pragma once
#include "platform/os/UrlOpener.h"

namespace wopple {

// Opens links with SDL_OpenURL, which starts the desktop's own opener directly, never through a
// shell. A text that is not a URL, or a failure of the desktop, is one log line.
class DesktopUrlOpener : public UrlOpener {
 public:
  void OpenURL(const std::string& url) override;
};

}  // namespace wopple
