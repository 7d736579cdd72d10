#pragma once
#include "platform/os/ShareSheet.h"

namespace wopple {

// A desktop has no share sheet: the file opens in the desktop's default application (through
// SDL_OpenURL of its file:// URL) and its path goes on the clipboard, for the player to paste
// wherever the picture is posted. SDL2's clipboard holds only text (SDL_SetClipboardText), so
// the path stands for the picture. A failure is a log line.
class DesktopShareSheet : public ShareSheet {
 public:
  bool Share(const std::string& filePath, const std::string& subject, const std::string& text) override;
};

}  // namespace wopple
