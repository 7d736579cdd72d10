#include "platform/games/GamesOverlay.h"

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Text.h"

namespace wopple {

namespace {

// A centred line of text under the panel, its centre at `y` (0 bottom, 1 top).
Ref<Text> Line(World& world, GameObject& panel, const char* name, float y, std::string text, int fontSize) {
  GameObject& object = world.CreateObject(name, &panel.transform());
  overlay::Place(object, {0.5f, y}, {1000, fontSize * 1.6f});
  return &overlay::AddText(object, std::move(text), fontSize);
}

// The overlay's canvas and panel with the title at the top.
GamesOverlay Start(World& world, GamesOverlay::Screen screen, const char* title, GameObject*& panel) {
  GamesOverlay o;
  o.screen = screen;
  panel = &overlay::Create(world, "GamesServiceOverlay");
  o.root = &panel->transform().parent()->gameObject();
  o.title = Line(world, *panel, "Title", 0.86f, title, 80);
  return o;
}

}  // namespace

GamesOverlay GamesOverlay::SignIn(World& world, const std::string& player, std::function<void()> onAccept,
                                  std::function<void()> onDecline) {
  GameObject* panel = nullptr;
  GamesOverlay o = Start(world, Screen::SignIn, "Wopple Games", panel);
  o.message = Line(world, *panel, "Message", 0.62f, "Sign in as " + player + "?", 60);
  Line(world, *panel, "Detail", 0.55f, "Your best score goes on the leaderboard", 44);
  o.acceptButton = &overlay::AddButton(world, panel->transform(), "SignInButton", "Sign in", {0.5f, 0.4f},
                                       std::move(onAccept));
  o.declineButton = &overlay::AddButton(world, panel->transform(), "NotNowButton", "Not now", {0.5f, 0.3f},
                                        std::move(onDecline));
  return o;
}

GamesOverlay GamesOverlay::Leaderboard(World& world, const std::vector<LeaderboardEntry>& top,
                                       const std::optional<LeaderboardEntry>& own, std::function<void()> onClose) {
  GameObject* panel = nullptr;
  GamesOverlay o = Start(world, Screen::Leaderboard, "Leaderboard", panel);
  for (size_t i = 0; i < top.size() && i < kRows; ++i)
    o.rows.push_back(Line(world, *panel, "Row", 0.76f - 0.05f * static_cast<float>(i), RowText(top[i]), 52));
  if (top.empty()) o.message = Line(world, *panel, "Message", 0.6f, "No scores yet", 56);
  o.ownRank = Line(world, *panel, "OwnRank", 0.2f, OwnRankText(own), 56);
  o.closeButton = &overlay::AddButton(world, panel->transform(), "CloseButton", "Close", {0.5f, 0.1f},
                                      std::move(onClose));
  return o;
}

GamesOverlay GamesOverlay::Achievements(World& world, std::function<void()> onClose) {
  GameObject* panel = nullptr;
  GamesOverlay o = Start(world, Screen::Achievements, "Achievements", panel);
  o.message = Line(world, *panel, "Message", 0.6f, "There are no achievements yet", 56);
  o.closeButton = &overlay::AddButton(world, panel->transform(), "CloseButton", "Close", {0.5f, 0.1f},
                                      std::move(onClose));
  return o;
}

std::string GamesOverlay::RowText(const LeaderboardEntry& entry) {
  return std::to_string(entry.rank) + ".  " + entry.player + "  " + std::to_string(entry.score);
}

std::string GamesOverlay::OwnRankText(const std::optional<LeaderboardEntry>& own) {
  if (!own) return "You have no score yet";
  return "Your rank: " + std::to_string(own->rank) + " (" + std::to_string(own->score) + ")";
}

void GamesOverlay::Destroy(World& world) {
  if (GameObject* r = root.Get()) world.Destroy(*r);
  *this = {};
}

}  // namespace wopple
