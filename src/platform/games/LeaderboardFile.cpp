/*
 * Keeps best scores and sign-in flags in a SQLite database, one row per player and leaderboard and
 * one per player. Open gets a database matching kLayout and hands its handle to the object, which
 * closes it at the end. Each query method prepares a short-lived Statement, binds its values,
 * steps it and turns the result code into its answer, logging failures. Ranks are not stored: Top
 * and EntryOf work them out on reading, and the two must agree.
 */
#include "platform/games/LeaderboardFile.h"

#include <sqlite3.h>
#include <spdlog/spdlog.h>

#include "platform/prefs/DatabaseFile.h"

namespace wopple {

namespace {

// Marked as ours ("WOPL"), apart from the preference store's mark.
const DatabaseLayout kLayout{
    "leaderboard",
    0x574F504C,
    1,
    "CREATE TABLE scores(leaderboard TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL, "
    "time INTEGER NOT NULL, PRIMARY KEY(leaderboard, player)) WITHOUT ROWID;"
    "CREATE TABLE players(player TEXT NOT NULL PRIMARY KEY, signed_in INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE INDEX scores_by_score ON scores(leaderboard, score DESC, time, player)",
    {{"scores",
      {{"leaderboard", "TEXT", "1", "1"},
       {"player", "TEXT", "1", "2"},
       {"score", "INTEGER", "1", "0"},
       {"time", "INTEGER", "1", "0"}}},
     {"players", {{"player", "TEXT", "1", "1"}, {"signed_in", "INTEGER", "1", "0"}}}}};

// A better score replaces the kept one; an equal or lower one leaves it, with its time.
constexpr const char* kReport =
    "INSERT INTO scores(leaderboard, player, score, time) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(leaderboard, player) DO UPDATE SET score = excluded.score, time = excluded.time "
    "WHERE excluded.score > scores.score";
// The best first; their ranks follow from the order (the list is the top of the whole board).
constexpr const char* kTop =
    "SELECT 0, player, score, time FROM scores WHERE leaderboard = ?1 ORDER BY score DESC, time, player LIMIT ?2";
// The rank is one more than the number of strictly higher scores, so ties share it and the next
// score skips ahead: 100, 90, 90, 80 rank 1, 2, 2, 4, just as Top counts them.
constexpr const char* kEntry =
    "SELECT (SELECT 1 + count(*) FROM scores b WHERE b.leaderboard = a.leaderboard AND b.score > a.score), "
    "player, score, time FROM scores a WHERE leaderboard = ?1 AND player = ?2";
constexpr const char* kSignedIn = "SELECT signed_in FROM players WHERE player = ?1";
// The first sign-in inserts the player's row and later changes overwrite its flag, so a player
// never has two rows.
constexpr const char* kSetSignedIn =
    "INSERT INTO players(player, signed_in) VALUES(?1, ?2) "
    "ON CONFLICT(player) DO UPDATE SET signed_in = excluded.signed_in";

// One prepared statement for one call: the calls are a few per sign-in or run, so nothing is
// kept prepared.
class Statement {
 public:
  // A failed prepare or bind clears ok_ for good: later binds are skipped and Step gives
  // SQLITE_ERROR, so callers can chain the calls and check only the last result. After a failed
  // prepare stmt_ is null, which sqlite3_finalize accepts.
  Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Text(int index, const std::string& text) {
    ok_ = ok_ && BindText(stmt_, index, text) == SQLITE_OK;
    return *this;
  }
  Statement& Int(int index, int64_t value) {
    ok_ = ok_ && sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE, or the failure.
  int Step() { return ok_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
  int64_t Column(int i) const { return sqlite3_column_int64(stmt_, i); }
  // The text belongs to SQLite and lasts only until the next step or finalize, hence the copy. A
  // NULL column, or a failed conversion, reads as an empty string.
  std::string ColumnText(int i) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return text ? std::string(text, sqlite3_column_bytes(stmt_, i)) : std::string();
  }
  // Relies on kTop and kEntry both selecting rank, player, score and time in this order; kTop's
  // rank is a placeholder 0 that Top fills in.
  LeaderboardEntry Entry() const {
    return {static_cast<int>(Column(0)), ColumnText(1), Column(2), Column(3)};
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool ok_ = false;
};

}  // namespace

std::unique_ptr<LeaderboardFile> LeaderboardFile::Open(const std::filesystem::path& file) {
  OpenedDatabase opened = OpenDatabaseFile(file, kLayout);
  // The constructor is private, which rules out std::make_unique. From here the object owns the
  // handle.
  return std::unique_ptr<LeaderboardFile>(new LeaderboardFile(file, opened.db, std::move(opened.movedAsideTo)));
}

LeaderboardFile::LeaderboardFile(std::filesystem::path file, sqlite3* db, std::filesystem::path movedAsideTo)
    : file_(std::move(file)), db_(db), movedAsideTo_(std::move(movedAsideTo)) {}

// sqlite3_close refuses while statements are unfinalized; none are left, since each Statement is
// local to one method call.
LeaderboardFile::~LeaderboardFile() { sqlite3_close(db_); }

bool LeaderboardFile::Report(const std::string& leaderboardId, const std::string& player, int64_t score,
                             int64_t time) {
  Statement s(db_, kReport);
  // SQLITE_DONE also comes back when the WHERE clause skips the update: with 120 kept, a report of
  // 90 changes nothing and still returns true.
  if (s.Text(1, leaderboardId).Text(2, player).Int(3, score).Int(4, time).Step() == SQLITE_DONE) return true;
  spdlog::error("Leaderboard {}: the score of {} cannot be written: {}", file_.string(), player, SqliteError(db_));
  return false;
}

// Each rank needs only the entry before it: for 100, 90, 90, 80 the third copies rank 2, and the
// fourth gets 3 + 1 = 4. SQLite takes a negative `count` as no limit. If a read fails midway, the
// entries read so far are returned.
std::vector<LeaderboardEntry> LeaderboardFile::Top(const std::string& leaderboardId, int count) const {
  std::vector<LeaderboardEntry> entries;
  Statement s(db_, kTop);
  s.Text(1, leaderboardId).Int(2, count);
  int rc;
  while ((rc = s.Step()) == SQLITE_ROW) {
    LeaderboardEntry e = s.Entry();
    // Equal scores share the rank of the first of them.
    e.rank = !entries.empty() && entries.back().score == e.score ? entries.back().rank
                                                                  : static_cast<int>(entries.size()) + 1;
    entries.push_back(std::move(e));
  }
  if (rc != SQLITE_DONE) spdlog::error("Leaderboard {}: cannot be read: {}", file_.string(), SqliteError(db_));
  return entries;
}

std::optional<LeaderboardEntry> LeaderboardFile::EntryOf(const std::string& leaderboardId,
                                                         const std::string& player) const {
  Statement s(db_, kEntry);
  // One step is enough, as the primary key allows one row at most; SQLITE_DONE here means no score
  // yet, which is not an error.
  const int rc = s.Text(1, leaderboardId).Text(2, player).Step();
  if (rc == SQLITE_ROW) return s.Entry();
  if (rc != SQLITE_DONE) spdlog::error("Leaderboard {}: cannot be read: {}", file_.string(), SqliteError(db_));
  return std::nullopt;
}

bool LeaderboardFile::IsSignedIn(const std::string& player) const {
  Statement s(db_, kSignedIn);
  const int rc = s.Text(1, player).Step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    spdlog::error("Leaderboard {}: cannot be read: {}", file_.string(), SqliteError(db_));
  // An unknown player and a failed read both count as signed out.
  return rc == SQLITE_ROW && s.Column(0) == 1;
}

bool LeaderboardFile::SetSignedIn(const std::string& player, bool signedIn) {
  Statement s(db_, kSetSignedIn);
  if (s.Text(1, player).Int(2, signedIn ? 1 : 0).Step() == SQLITE_DONE) return true;
  spdlog::error("Leaderboard {}: the sign-in of {} cannot be written: {}", file_.string(), player, SqliteError(db_));
  return false;
}

}  // namespace wopple
