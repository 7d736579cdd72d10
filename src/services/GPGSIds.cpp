/*
 * Reads the leaderboard id from config/games.json, checks its form and publishes it in the static
 * GPGSIds, where the games controller picks it up.
 */
#include "services/GPGSIds.h"

#include <regex>
#include <vector>

#include "platform/content/ConfigFile.h"
#include "platform/content/ContentError.h"
#include "services/ConfigText.h"

namespace wopple {

namespace {

// What config/games.json holds.
struct GamesFile {
  std::string leaderboardScore;
  static void DeclareMembers(MemberList<GamesFile>& m) { m.Add("leaderboardScore", &GamesFile::leaderboardScore).Required(); }
};

}  // namespace

void LoadGPGSIds(const std::filesystem::path& contentRoot) {
  const std::string file = "config/games.json";
  const GamesFile f = ReadConfigFile<GamesFile>(contentRoot, file);
  std::vector<std::string> problems;
  // The match covers the whole text, so 17 or 19 characters fail just as a blank inside does.
  CheckConfigText(
      file, "leaderboardScore", f.leaderboardScore,
      [](const std::string& text) { return std::regex_match(text, std::regex("[A-Za-z0-9_-]{18}")); },
      "a leaderboard id of 18 letters, digits, '-' or '_'", problems);
  if (!problems.empty()) throw ContentError(std::move(problems));
  // Assigned only after the check, so a faulty file leaves the earlier id in place.
  GPGSIds::leaderboard_score = f.leaderboardScore;
}

}  // namespace wopple
