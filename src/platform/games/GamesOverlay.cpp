/*
 * Lays out the three screens of the desktop games service as text lines and buttons in one box
 * each. Every factory opens a Builder, adds the title through Start, then its own lines and
 * buttons, and takes the root from Finish last, which is what makes showing() true. Destroy later
 * takes the objects down through that root and resets the struct.
 */
#include "platform/games/GamesOverlay.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Text.h"

namespace wopple {

using overlay::Emphasis;
using overlay::Voice;

namespace {

constexpr float kWidth = 960;

// The overlay's builder with the title at the top of a box `height` tall.
GamesOverlay Start(overlay::Builder& b, GamesOverlay::Screen screen, const char* title, float height) {
  GamesOverlay o;
  o.screen = screen;
  // Heights count from the middle of the box, upwards positive, so height / 2 is its top edge: in
  // a box 840 tall the title sits at 420 - 110 = 310.
  o.title = &b.AddLine("Title", Voice::Title, height / 2 - 110, title, 76);
  return o;
}

}  // namespace

GamesOverlay GamesOverlay::SignIn(World& world, const std::string& player, std::function<void()> onAccept,
                                  std::function<void()> onDecline) {
  overlay::Builder b(world, "GamesServiceOverlay", {kWidth, 840});
  GamesOverlay o = Start(b, Screen::SignIn, "Wopple Games", 840);
  o.message = &b.AddLine("Message", Voice::Message, 150, "Sign in as " + player + "?", 60);
  b.AddLine("Detail", Voice::Detail, 50, "Your best score goes on the leaderboard", 42);
  o.acceptButton = &b.AddButton("SignInButton", Emphasis::Main, "Sign in", {0, -130}, std::move(onAccept));
  o.declineButton = &b.AddButton("NotNowButton", Emphasis::Quiet, "Not now", {0, -300}, std::move(onDecline));
  o.root = &b.Finish();
  return o;
}

GamesOverlay GamesOverlay::Leaderboard(World& world, const std::vector<LeaderboardEntry>& top,
                                       const std::optional<LeaderboardEntry>& own, std::function<void()> onClose) {
  // The box fits its rows: the title, a line each (one for "No scores yet"), the own rank, the button.
  constexpr float kRowStep = 96;
  // A longer list is cut to kRows; a shorter one shrinks the box.
  const size_t shown = std::min(top.size(), static_cast<size_t>(kRows));
  // Each row past the first adds 96: ten rows give 660 + 96 * 9 = 1524. An empty board counts as
  // one row, because the message takes that place; without the max, 0 - 1 would wrap round to a
  // huge size_t.
  const float height = 660 + kRowStep * static_cast<float>(std::max<size_t>(shown, 1) - 1);
  const float firstRow = height / 2 - 230;
  overlay::Builder b(world, "GamesServiceOverlay", {kWidth, height});
  GamesOverlay o = Start(b, Screen::Leaderboard, "Leaderboard", height);
  for (size_t i = 0; i < shown; ++i) {
    const float y = firstRow - kRowStep * static_cast<float>(i);
    o.rows.push_back(&b.AddLine("Row", Voice::Message, y, RowText(top[i]), 60));
  }
  if (top.empty()) o.message = &b.AddLine("Message", Voice::Message, firstRow, "No scores yet", 56);
  // The own rank and the button hang from the last row, so the button stays 140 above the bottom
  // edge: with one row at 100 - 290 = -190 over -330, with ten at -332 - 290 = -622 over -762.
  const float lastRow = firstRow - kRowStep * static_cast<float>(std::max<size_t>(shown, 1) - 1);
  o.ownRank = &b.AddLine("OwnRank", Voice::Detail, lastRow - 120, OwnRankText(own), 52);
  o.closeButton = &b.AddButton("CloseButton", Emphasis::Main, "Close", {0, lastRow - 290}, std::move(onClose));
  o.root = &b.Finish();
  return o;
}

GamesOverlay GamesOverlay::Achievements(World& world, std::function<void()> onClose) {
  overlay::Builder b(world, "GamesServiceOverlay", {kWidth, 700});
  GamesOverlay o = Start(b, Screen::Achievements, "Achievements", 700);
  o.message = &b.AddLine("Message", Voice::Message, 30, "There are no achievements yet", 56);
  o.closeButton = &b.AddButton("CloseButton", Emphasis::Main, "Close", {0, -210}, std::move(onClose));
  o.root = &b.Finish();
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
  // With no root left to destroy only the reset below remains, so a repeated call is harmless.
  if (GameObject* r = root.Get()) world.Destroy(*r);
  *this = {};
}

}  // namespace wopple
