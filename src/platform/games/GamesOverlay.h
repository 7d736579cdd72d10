#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/games/LeaderboardFile.h"

namespace wopple {

class World;
class Text;
class Button;

// The desktop games service's own screens, each an overlay (platform/ui/Overlay.h): the sign-in
// question, the leaderboard (the top ten and the player's own rank) and the achievements.
struct GamesOverlay {
  enum class Screen { None, SignIn, Leaderboard, Achievements };
  static constexpr int kRows = 10;

  Screen screen = Screen::None;
  ObjectRef root;
  Ref<Text> title;
  Ref<Text> message;          // the question, "No scores yet", or "There are no achievements yet"
  std::vector<Ref<Text>> rows;  // the leaderboard's lines, best first
  Ref<Text> ownRank;
  Ref<Button> acceptButton;   // sign-in: "Sign in"
  Ref<Button> declineButton;  // sign-in: "Not now"
  Ref<Button> closeButton;    // leaderboard, achievements

  static GamesOverlay SignIn(World& world, const std::string& player, std::function<void()> onAccept,
                             std::function<void()> onDecline);
  static GamesOverlay Leaderboard(World& world, const std::vector<LeaderboardEntry>& top,
                                  const std::optional<LeaderboardEntry>& own, std::function<void()> onClose);
  static GamesOverlay Achievements(World& world, std::function<void()> onClose);

  // "1.  alice  4200"
  static std::string RowText(const LeaderboardEntry& entry);
  // "Your rank: 3 (120)", or "You have no score yet"
  static std::string OwnRankText(const std::optional<LeaderboardEntry>& own);

  bool showing() const { return static_cast<bool>(root); }
  void Destroy(World& world);
};

}  // namespace wopple
