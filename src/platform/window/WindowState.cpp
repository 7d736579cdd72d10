/*
 * Keeps a window's place in a JSON file and judges whether a place can still be reached. Reading
 * hands back a state only when every field has passed its check, so a caller never gets a
 * half-filled one. It holds the position to a coarse limit only; OnADisplay compares it with
 * actual displays.
 */
#include "platform/window/WindowState.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace wopple {

namespace {
// A strip this many points high and wide must be on a display for the window to be reachable.
constexpr int kGrip = 48;
}  // namespace

std::optional<WindowState> ReadWindowState(const std::filesystem::path& file, std::string& why) {
  why.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  // With exceptions off, bad JSON gives a discarded value, which is tested below.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  const auto fail = [&why, &file](const std::string& what) {
    why = file.string() + ": " + what;
    return std::nullopt;
  };
  if (!in.good() && !in.eof()) return fail("cannot be read");
  if (j.is_discarded() || !j.is_object()) return fail("is not a JSON object");
  WindowState s;
  for (auto [name, field] : {std::pair{"x", &s.x}, std::pair{"y", &s.y}, std::pair{"width", &s.width},
                             std::pair{"height", &s.height}}) {
    const auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) return fail(std::string("\"") + name + "\" is not a whole number");
    // Checked as 64 bits before it is narrowed to int. The limit is 4 * 16384 = 65536 either way,
    // so negative positions pass, as on a display left of the main one.
    const auto value = it->get<int64_t>();
    if (value < -kLargestWindow * 4 || value > kLargestWindow * 4) return fail(std::string("\"") + name + "\" is absurd");
    *field = static_cast<int>(value);
  }
  const auto full = j.find("fullscreen");
  if (full == j.end() || !full->is_boolean()) return fail("\"fullscreen\" is not true or false");
  s.fullscreen = full->get<bool>();
  if (s.width < kSmallestWindow || s.width > kLargestWindow || s.height < kSmallestWindow || s.height > kLargestWindow)
    return fail("the size " + std::to_string(s.width) + "x" + std::to_string(s.height) + " is absurd");
  return s;
}

bool WriteWindowState(const std::filesystem::path& file, const WindowState& s, std::string& why) {
  const nlohmann::json j{{"x", s.x}, {"y", s.y}, {"width", s.width}, {"height", s.height}, {"fullscreen", s.fullscreen}};
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Beside the target, so the rename stays in one folder and the old file is untouched until then.
  // The block below closes the stream before the rename.
  const std::filesystem::path temp = file.string() + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << j.dump() << "\n";
    if (!out.good()) {
      why = "cannot write " + temp.string();
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    why = "cannot replace " + file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

bool OnADisplay(const WindowState& s, const std::vector<ScreenRect>& displays) {
  // The window's top strip, where it is grabbed: x..x+width by y..y+kGrip (y grows downwards).
  return std::any_of(displays.begin(), displays.end(), [&s](const ScreenRect& d) {
    // The overlap with one display; a negative result means none. On a display 1920 wide at 0, a
    // window at x = 1900 shows 1920 - 1900 = 20 points, under 48, and fails; at y = -24 half the
    // strip is left, which is just enough.
    const int w = std::min(s.x + s.width, d.x + d.width) - std::max(s.x, d.x);
    const int h = std::min(s.y + kGrip, d.y + d.height) - std::max(s.y, d.y);
    return w >= kGrip && h >= kGrip / 2;
  });
}

}  // namespace wopple
