/*
 * Works out which panel is up and where a tap should land, from the objects in the world and the
 * interface's own hit test. CurrentScreen goes through a table of panel paths from the top down,
 * ScreenObject gives the panel for a screen, and ButtonPoint looks for a usable button under such
 * an object. OpenPoint does the opposite and looks for a spot that no element covers. Nothing is
 * remembered between calls, so an answer holds only for the moment it was asked.
 */
#include "app/autopilot/Screens.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/GameController.h"
#include "shared/TapReach.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRect.h"

namespace wopple {

namespace {

// Ties a screen to the path its object is looked up by. The order of the rows below decides which
// panel wins when several are active.
struct Panel {
  Screen screen;
  const char* path;
};
// Topmost first: a dialog shows over the panel it was opened from.
constexpr Panel kPanels[] = {
    {Screen::Video, "RewardedVideoOverlay"},
    {Screen::Paused, "Canvas/PausePanel"},
    {Screen::Quit, "Canvas/QuitPanel"},
    {Screen::DiamondsReward, "Canvas/DiamondsRewardDialog"},
    {Screen::MissionComplete, "Canvas/MissionCompleteDialog"},
    {Screen::ContinueDialog, "Canvas/ContinueGameDialog"},
    {Screen::Results, "Canvas/GameOverPanel"},
    {Screen::Splash, "Canvas/SplashPanel"},
    {Screen::MainMenu, "Canvas/MainMenuPanel"},
};

// The characters pass through unsigned char because std::tolower is undefined for negative values.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Looks for a hint anywhere in the name, with both sides lowered: "play" matches "PlayButton" and
// also "Replay". One matching hint is enough.
bool Matches(const std::string& name, std::initializer_list<std::string_view> hints) {
  if (hints.size() == 0) return true;
  const std::string lower = Lower(name);
  return std::any_of(hints.begin(), hints.end(), [&](std::string_view h) { return lower.find(Lower(h)) != std::string::npos; });
}

// Without an input service a portrait size of 540 by 960 stands in, so points can still be worked
// out.
Vec2 ScreenPixels(const World& world) {
  const Input* input = world.GetService<Input>();
  return input ? input->screenSize() : Vec2(540, 960);
}

}  // namespace

const char* ScreenName(Screen screen) {
  switch (screen) {
    case Screen::None: return "none";
    case Screen::Splash: return "splash";
    case Screen::MainMenu: return "main menu";
    case Screen::Run: return "run";
    case Screen::Video: return "video";
    case Screen::Paused: return "paused";
    case Screen::ContinueDialog: return "continue dialog";
    case Screen::MissionComplete: return "mission complete";
    case Screen::DiamondsReward: return "diamonds reward";
    case Screen::Results: return "results";
    case Screen::Quit: return "quit";
  }
  return "none";
}

// Does not test whether the panel is active, unlike CurrentScreen.
GameObject* ScreenObject(const World& world, Screen screen) {
  for (const Panel& p : kPanels)
    if (p.screen == screen) return world.Find(p.path);
  return nullptr;
}

Screen CurrentScreen(const World& world) {
  for (const Panel& p : kPanels) {
    const GameObject* o = world.Find(p.path);
    // A panel being destroyed no longer counts, even if it is still found and active.
    if (o && o->activeInHierarchy() && !o->IsDestroying()) return p.screen;
  }
  // Tested last, so a panel open over a run is reported instead of the run.
  return GameController::isGameRunning && GameController::Instance() ? Screen::Run : Screen::None;
}

std::optional<Vec2> ButtonPoint(const World& world, GameObject& root, std::initializer_list<std::string_view> hints) {
  const Vec2 pixels = ScreenPixels(world);
  const UIInput* ui = world.GetService<UIInput>();
  for (Button* button : root.GetComponentsInChildren<Button>()) {
    if (!button->IsInteractable() || !Matches(button->gameObject().name(), hints)) continue;
    const UIRect* rect = button->gameObject().GetComponent<UIRect>();
    if (!rect) continue;
    const Vec2 middle = rect->ScreenRect(pixels).center();
    // The tap lands on whatever is topmost there: it must be this button or a part of it.
    if (ui) {
      const GameObject* top = TopmostAt(world, middle);
      // The topmost object may be a child of the button, such as its label. A covered button is
      // passed over and the search goes on to the next match.
      if (!top || !IsUnder(*top, button->gameObject())) continue;
    }
    return middle;
  }
  return std::nullopt;
}

std::optional<Vec2> OpenPoint(const World& world) {
  const UIInput* ui = world.GetService<UIInput>();
  const Vec2 pixels = ScreenPixels(world);
  // The middle of the screen first, then points around it.
  constexpr Vec2 kShares[] = {{0.5f, 0.5f}, {0.5f, 0.4f}, {0.5f, 0.6f}, {0.3f, 0.5f}, {0.7f, 0.5f},
                              {0.5f, 0.3f}, {0.5f, 0.7f}, {0.2f, 0.35f}, {0.8f, 0.35f}, {0.5f, 0.2f}};
  for (const Vec2 share : kShares) {
    // Shares are fractions of the screen size: {0.3, 0.5} of 540 by 960 is the point (162, 480).
    const Vec2 point = share * pixels;
    // With no interface service nothing can cover the point, so the first one, the middle, is
    // returned.
    if (!ui || !ui->IsPointerOverUIObject(point)) return point;
  }
  return std::nullopt;
}

}  // namespace wopple
