#pragma once
#include "platform/os/ShareSheet.h"

namespace wopple {

// A desktop has no share sheet: the file opens in the desktop's default application (through
// SDL_OpenURL of its file:// URL) and the subject and text go on the clipboard, one line each,
// for the player to paste wherever the picture is posted. A failure is a log line.
class DesktopShareSheet : public ShareSheet {
 public:
  void Share(const std::string& filePath, const std::string& subject, const std::string& text) override;
};

}  // namespace wopple
