#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace wopple {

// One line of a leaderboard.
struct LeaderboardEntry {
  int rank = 0;  // 1 for the best score; equal scores share a rank
  std::string player;
  int64_t score = 0;
  int64_t time = 0;  // when this best was reported, seconds since 1970 (UTC)
};

// The desktop games service's own file (the app keeps it at "<data dir>/games.sqlite3"): the
// best score of every player on every leaderboard, with the time it was reported, and which
// players are signed in. One SQLite file opened like the preference store: a damaged or foreign
// file is reported in one log line and moved aside, never overwritten. Players and leaderboard ids
// reach SQLite only as bound parameters. A failing write or read is logged and answers false or
// nothing.
class LeaderboardFile {
 public:
  // Throws DatabaseFileError when no usable file can be had.
  static std::unique_ptr<LeaderboardFile> Open(const std::filesystem::path& file);
  ~LeaderboardFile();
  LeaderboardFile(const LeaderboardFile&) = delete;
  LeaderboardFile& operator=(const LeaderboardFile&) = delete;

  // Keeps `score` as the player's best on the leaderboard unless the player already has a higher
  // or equal one. True when the report is recorded (kept or not needed); false when it could not
  // be written.
  bool Report(const std::string& leaderboardId, const std::string& player, int64_t score, int64_t time);
  // The best `count` entries, best first; equal scores in the order they were reached.
  std::vector<LeaderboardEntry> Top(const std::string& leaderboardId, int count) const;
  // The player's entry with its rank; none when the player has no score on that leaderboard.
  std::optional<LeaderboardEntry> EntryOf(const std::string& leaderboardId, const std::string& player) const;

  bool IsSignedIn(const std::string& player) const;
  // False when it could not be written.
  bool SetSignedIn(const std::string& player, bool signedIn);

  const std::filesystem::path& file() const { return file_; }
  // Where a broken file was moved aside at open; empty when none was.
  const std::filesystem::path& movedAsideTo() const { return movedAsideTo_; }

 private:
  LeaderboardFile(std::filesystem::path file, sqlite3* db, std::filesystem::path movedAsideTo);

  std::filesystem::path file_;
  sqlite3* db_;
  std::filesystem::path movedAsideTo_;
};

}  // namespace wopple
