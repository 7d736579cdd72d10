#pragma once
#include <filesystem>
#include <string>

namespace wopple {

// The games service's ids for this game. The one leaderboard, "leaderboard_score", comes from
// config/games.json at boot (empty before).
struct GPGSIds {
  static inline std::string leaderboard_score;
};

// Reads and checks config/games.json under the content root and sets GPGSIds: "leaderboardScore",
// the leaderboard id as the games service issues it (18 letters, digits, '-' or '_'). Throws
// ContentError naming the file and the field.
void LoadGPGSIds(const std::filesystem::path& contentRoot);

}  // namespace wopple
