#pragma once
#include <optional>
#include <string_view>

namespace wopple {

// The keys the game reads. Escape is also the back key of a phone; P pauses (a pad's Start too), R, Space and Return
// start the next run (any other device may feed these to reach the same actions).
enum class Key { Left, Right, Up, Down, A, D, W, S, Space, Return, Escape, P, R, Count };

// The key of a name as SDL_GetKeyName spells it ("Left", "A", "Escape", "Space", "Return"),
// case-insensitive, so the window can translate events without this library knowing SDL.
std::optional<Key> KeyFromName(std::string_view name);
const char* KeyName(Key key);

}  // namespace wopple
