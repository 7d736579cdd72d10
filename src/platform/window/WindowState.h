#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/Letterbox.h"

namespace wopple {

// Where the window was and how big, in the desktop's points, and whether it was full screen: kept
// in a small JSON file of its own in the data folder (not the progress store, which holds only
// the game's progress), so the next start opens where the player left it. The size and position
// are the window's own even while it is full screen, so leaving full screen restores them.
//   {"x": 120, "y": 80, "width": 540, "height": 960, "fullscreen": false}
struct WindowState {
  int x = 0, y = 0;
  int width = 540, height = 960;
  bool fullscreen = false;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

// Sizes outside this are taken as a broken file, never as the player's choice.
inline constexpr int kSmallestWindow = 160;
inline constexpr int kLargestWindow = 16384;

// The state in the file; nullopt when there is none (`why` empty) or when the file cannot be
// read, is not that JSON, or holds a size out of range (`why` says what, naming the file).
std::optional<WindowState> ReadWindowState(const std::filesystem::path& file, std::string& why);
// Writes the state through a temporary file renamed over the old one; false and `why` on failure.
bool WriteWindowState(const std::filesystem::path& file, const WindowState& state, std::string& why);
// Whether enough of the window's top strip (where it is dragged from) lies on one of the
// displays to grab it; `displays` in the desktop's points.
bool OnADisplay(const WindowState& state, const std::vector<ScreenRect>& displays);

}  // namespace wopple
