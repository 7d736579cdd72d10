#pragma once
#include <string>

#include "platform/engine/EngineService.h"

namespace wopple {

class World;

// The system's share sheet: offers one file, with a subject and a text, to whatever app the
// player picks. It returns at once: the game never learns whether the player shared or
// cancelled, only whether the picture also went on the clipboard (as a desktop does it). Reach it with world.GetService<ShareSheet>() (DesktopShareSheet
// with a window, HeadlessShareSheet otherwise).
class ShareSheet : public EngineService {
 public:
  // True when the picture is on the clipboard as well (on a desktop: its path, as text).
  virtual bool Share(const std::string& filePath, const std::string& subject, const std::string& text) = 0;
};

}  // namespace wopple
