/*
 * Translates between keys and their names through one table whose index is the key's enum value,
 * so the names must keep the order of Key.
 */
#include "platform/input/Key.h"

#include <array>
#include <strings.h>

namespace wopple {

namespace {
constexpr std::array<const char*, static_cast<size_t>(Key::Count)> kNames{
    "Left", "Right", "Up", "Down", "A", "D", "W", "S", "Space", "Return", "Escape", "P"};
}

std::optional<Key> KeyFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    const std::string_view n = kNames[i];
    // Lengths are compared first because strncasecmp looks at only n.size() characters: "P" would
    // otherwise match "Pause".
    if (n.size() == name.size() && strncasecmp(n.data(), name.data(), n.size()) == 0) return static_cast<Key>(i);
  }
  return std::nullopt;
}

const char* KeyName(Key key) {
  const auto i = static_cast<size_t>(key);
  return i < kNames.size() ? kNames[i] : "?";
}

}  // namespace wopple
