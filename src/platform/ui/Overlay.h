#pragma once
#include <functional>
#include <string>

#include "platform/engine/Math.h"

namespace wopple {

class World;
class GameObject;
class Transform;
class Text;
class Button;
class UIRect;

// Interface made in code for the desktop's stand-ins of a phone's own screens (a video, a
// sign-in, a leaderboard), so the game's content has nothing to supply: a dark panel over the
// whole screen, on a canvas of its own drawn above every canvas of the game, catching every
// click meant for the game. Sizes are in reference units of a 1080x1920 screen.
namespace overlay {

inline constexpr int kSortOrder = 10000;  // above every canvas of the game

// The canvas object `name` with its full-screen panel; returns the panel.
GameObject& Create(World& world, const char* name);
// An element of `size` whose centre sits at `anchor` (0..1 of the parent).
UIRect& Place(GameObject& object, Vec2 anchor, Vec2 size);
// A white label on the object, centred, that catches no clicks.
Text& AddText(GameObject& object, std::string text, int fontSize);
// A labelled button under `parent`.
Button& AddButton(World& world, Transform& parent, const char* name, const char* label, Vec2 anchor,
                  std::function<void()> onClick);

}  // namespace overlay
}  // namespace wopple
