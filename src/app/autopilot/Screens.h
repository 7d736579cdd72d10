#pragma once
#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/engine/Math.h"

namespace wopple {

class GameObject;
class World;

// What is on screen, as a player would tell: which panel or dialog shows, read from the game
// scene's interface by the panels' object names.
enum class Screen {
  None,            // nothing the autopilot knows (a bare run scene, or between screens)
  Splash,
  MainMenu,
  Run,             // a run in progress
  Video,           // a rewarded video covers everything
  Paused,          // the pause panel over a run: the autopilot waits with the game
  ContinueDialog,
  MissionComplete,
  DiamondsReward,
  Results,
  Quit,
};

const char* ScreenName(Screen screen);

// The topmost screen that wants the player now.
Screen CurrentScreen(const World& world);

// The panel object of a screen, or nullptr (Run and None have none).
GameObject* ScreenObject(const World& world, Screen screen);

// The screen point (pixels, origin bottom-left) at the middle of the first active, interactable
// button under `root` whose object name contains one of `hints` (any case); with no hints, the
// first such button. Nullopt when there is none, or when something else covers its middle.
std::optional<Vec2> ButtonPoint(const World& world, GameObject& root, std::initializer_list<std::string_view> hints);

// A point of the screen that no interface element covers (for a tap that must miss every
// button), or nullopt.
std::optional<Vec2> OpenPoint(const World& world);

}  // namespace wopple
