#pragma once
#include <string>

#include "platform/engine/EngineService.h"

namespace wopple {

class World;

// The system's URL opener: a web page opens in the browser, a store URI in the store app. It
// returns at once and reports nothing back; a link nothing can open leaves the game as it was.
// Reach it with world.GetService<UrlOpener>() (DesktopUrlOpener with a window, HeadlessUrlOpener
// otherwise).
class UrlOpener : public EngineService {
 public:
  virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace wopple
