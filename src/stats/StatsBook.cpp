/*
 * Keeps play statistics as rows in SQLite tables beside the progress values and adds them up on
 * demand. Open decides once whether the book works: it checks existing tables, moves unfit ones
 * aside, creates fresh ones and prepares the insert statement. That statement doubles as the
 * usable flag: when a step fails it stays null, Add drops its records and Summarise returns zeros.
 * The connection belongs to the PrefStore, which must outlive the book. Reads go through Query,
 * which hands back text that Figures turns into numbers.
 */
#include "stats/StatsBook.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string_view>

#include <spdlog/spdlog.h>

#include "platform/prefs/DatabaseFile.h"
#include "platform/prefs/PrefStore.h"

namespace wopple {
namespace {

// STRICT: a value of the wrong type is refused by SQLite itself, from whatever program it came.
constexpr const char* kSchema =
    "CREATE TABLE stats_version(version INTEGER NOT NULL) STRICT;"
    "INSERT INTO stats_version(version) VALUES(1);"
    "CREATE TABLE stats(id INTEGER PRIMARY KEY, day TEXT NOT NULL, event TEXT NOT NULL,"
    " seconds REAL NOT NULL, distance REAL NOT NULL, score INTEGER NOT NULL, diamonds INTEGER NOT NULL,"
    " cause TEXT NOT NULL) STRICT";
// pragma_table_info rows of the stats table: name, type, "notnull", pk.
const SqlRows kColumns{{"id", "INTEGER", "0", "1"},      {"day", "TEXT", "1", "0"},
                       {"event", "TEXT", "1", "0"},      {"seconds", "REAL", "1", "0"},
                       {"distance", "REAL", "1", "0"},   {"score", "INTEGER", "1", "0"},
                       {"diamonds", "INTEGER", "1", "0"}, {"cause", "TEXT", "1", "0"}};
// A row this build never writes: a day that is not a date, an unknown event, a negative figure.
constexpr const char* kStrangeRows =
    "SELECT count(*) FROM stats WHERE date(day) IS NOT day OR event NOT IN ('run', 'spent', 'mission')"
    " OR seconds < 0 OR distance < 0 OR score < 0 OR diamonds < 0";
// Add binds these parameters by number, so a new column needs a bind there too. kSchema and
// kColumns must change together with it, since Check compares the real table with kColumns.
constexpr const char* kInsert =
    "INSERT INTO stats(day, event, seconds, distance, score, diamonds, cause) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)";
// Every day, of the stretch [?1, ?2]; a date outside any stretch (an earlier day's row, a clock
// set wrong) still counts for all time.
constexpr const char* kRuns =
    "SELECT count(*), total(seconds), total(distance), coalesce(max(score), 0), coalesce(sum(score), 0),"
    " coalesce(sum(diamonds), 0) FROM stats WHERE event = 'run' AND day BETWEEN ?1 AND ?2";
// A CASE without ELSE yields NULL for the other events, which sum and count both skip, so one pass
// gives both figures.
constexpr const char* kOthers =
    "SELECT coalesce(sum(CASE WHEN event = 'spent' THEN diamonds END), 0), count(CASE WHEN event = 'mission' THEN 1 END)"
    " FROM stats WHERE day BETWEEN ?1 AND ?2";
constexpr const char* kDeaths =
    "SELECT cause, count(*) FROM stats WHERE event = 'run' AND day BETWEEN ?1 AND ?2 GROUP BY cause"
    " ORDER BY count(*) DESC, cause";
// A day without a run gives no row at all, not a zero.
constexpr const char* kDailyBest =
    "SELECT day, max(score) FROM stats WHERE event = 'run' AND day BETWEEN ?1 AND ?2 GROUP BY day";
// Days are compared as text, which works because YYYY-MM-DD sorts by date; these two bounds span
// the four-digit years.
constexpr const char* kAllFrom = "0000-01-01";
constexpr const char* kAllTo = "9999-12-31";

// Runs a statement with text parameters and collects its rows as text. False on a failure.
bool Query(sqlite3* db, const char* sql, std::initializer_list<std::string_view> params, SqlRows& rows) {
  // Rows are appended, not cleared first, and those read before a failure stay in the list, so
  // callers test the result before they use them.
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return false;
  }
  int at = 1;
  for (std::string_view p : params) BindText(stmt, at++, p);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    auto& row = rows.emplace_back();
    for (int i = 0, n = sqlite3_column_count(stmt); i < n; ++i) {
      // The text is fetched before its byte count, because the conversion to text can change the
      // size. NULL becomes an empty string.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      row.emplace_back(text ? std::string(text, sqlite3_column_bytes(stmt, i)) : std::string());
    }
  }
  sqlite3_finalize(stmt);
  // The loop also ends on an error; only SQLITE_DONE means that the rows are complete.
  return rc == SQLITE_DONE;
}

long long Int(const std::string& text) { return std::atoll(text.c_str()); }
double Real(const std::string& text) { return std::atof(text.c_str()); }

// A failed query reads the same as a table that is not there.
bool HasTable(sqlite3* db, std::string_view name) {
  SqlRows rows;
  return Query(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", {name}, rows) && !rows.empty();
}

// UTC as digits and an underscore, such as 20260305_140709. KeepAside pastes it into a table name,
// which SQL cannot take as a bound parameter.
std::string Stamp(std::chrono::system_clock::time_point at) {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &utc);
  return text;
}

}  // namespace

std::unique_ptr<StatsBook> StatsBook::Open(PrefStore& store, WallClock clock) {
  std::unique_ptr<StatsBook> book(new StatsBook(store, std::move(clock)));
  sqlite3* db = store.Connection();
  // Either table alone counts: a lone stats_version has to be moved aside too, or the CREATE TABLE
  // of the same name would fail.
  const bool some = HasTable(db, "stats") || HasTable(db, "stats_version");
  std::string why;
  // The early returns hand out a book whose insert_ is still null, so the caller gets an inert
  // book and not a null pointer.
  if (some && !book->Check(why) && !book->KeepAside(why)) return book;
  // KeepAside has already made fresh tables, so Create runs just for a store that had neither.
  if (!HasTable(db, "stats") && !book->Create()) return book;
  // The persistent flag tells SQLite that this statement will be kept and reused for a long time.
  if (sqlite3_prepare_v3(db, kInsert, -1, SQLITE_PREPARE_PERSISTENT, &book->insert_, nullptr) != SQLITE_OK) {
    spdlog::error("Stats in {}: cannot prepare: {}; the game goes on without stats", store.File().string(),
                  SqliteError(db));
    sqlite3_finalize(book->insert_);
    book->insert_ = nullptr;
  }
  return book;
}

// Has to run while the connection is still open; finalizing a null statement does nothing.
StatsBook::~StatsBook() { sqlite3_finalize(insert_); }

// Whether the tables are ours, of this version, and hold only rows this build writes.
bool StatsBook::Check(std::string& why) const {
  // The order counts: the row check names columns that the layout check has to find first. Each
  // failure uses the comma operator to set the reason and return false, and the reason is worded
  // to follow "Stats in" and the file name in KeepAside's log line.
  sqlite3* db = store_.Connection();
  SqlRows version;
  if (!HasTable(db, "stats_version")) return why = "have no schema version", false;
  if (!Query(db, "SELECT version FROM stats_version", {}, version) || version.size() != 1 || version[0].size() != 1)
    return why = "have no single schema version", false;
  if (version[0][0] != std::to_string(kVersion))
    return why = "have schema version " + version[0][0] + ", this build reads version " + std::to_string(kVersion),
           false;
  SqlRows columns;
  // upper() lets a type declared in lower case pass, while ordering by cid makes columns in
  // another order fail.
  if (!Query(db, "SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info('stats') ORDER BY cid", {},
             columns) ||
      columns != kColumns)
    return why = columns.empty() ? "have no stats table" : "have a stats table with unexpected columns", false;
  SqlRows strange;
  if (!Query(db, kStrangeRows, {}, strange) || strange.empty() || strange[0].empty())
    return why = "cannot be read (" + SqliteError(db) + ")", false;
  if (strange[0][0] != "0") return why = "hold " + strange[0][0] + " rows this game never writes", false;
  return true;
}

// Renames what there is of the two tables, in one transaction: a later start finds them as they
// were left, moved or not. The new names are built of constants and digits only.
bool StatsBook::KeepAside(const std::string& why) {
  sqlite3* db = store_.Connection();
  const std::string first = Stamp(clock_());
  std::string stamp = first;
  // Both names must be free, as the two tables share one stamp. A second move within the same
  // second gets the ending _2, the next _3.
  for (int n = 2; HasTable(db, "stats_aside_" + stamp) || HasTable(db, "stats_version_aside_" + stamp); ++n)
    stamp = first + "_" + std::to_string(n);
  const std::string base = "stats_aside_" + stamp;
  // IMMEDIATE takes the write lock at the start, so a locked file fails here, before a table is
  // renamed.
  std::string sql = "BEGIN IMMEDIATE;";
  if (HasTable(db, "stats")) sql += "ALTER TABLE stats RENAME TO " + base + ";";
  if (HasTable(db, "stats_version")) sql += "ALTER TABLE stats_version RENAME TO stats_version_aside_" + stamp + ";";
  sql += std::string(kSchema) + ";COMMIT";
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    spdlog::error("Stats in {} {}, and cannot be kept aside ({}); left as they are, the game goes on without stats",
                  store_.File().string(), why, error ? error : SqliteError(db));
    sqlite3_free(error);
    // sqlite3_exec stops at the first failing statement and can leave the transaction open; the
    // rollback then brings the old names back. Autocommit is already on when BEGIN itself failed
    // or SQLite rolled back by itself.
    if (sqlite3_get_autocommit(db) == 0) RunSql(db, "ROLLBACK");
    return false;
  }
  // When only stats_version was there, nothing took the base name, so the new name of that table
  // is reported instead.
  keptAsideAs_ = HasTable(db, base) ? base : "stats_version_aside_" + stamp;
  spdlog::error("Stats in {} {}; kept them aside as {} and started fresh ones (the progress is untouched)",
                store_.File().string(), why, keptAsideAs_);
  return true;
}

bool StatsBook::Create() {
  sqlite3* db = store_.Connection();
  const std::string sql = "BEGIN IMMEDIATE;" + std::string(kSchema) + ";COMMIT";
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
  spdlog::error("Stats in {}: cannot create the stats table ({}); the game goes on without stats",
                store_.File().string(), error ? error : SqliteError(db));
  sqlite3_free(error);
  if (sqlite3_get_autocommit(db) == 0) RunSql(db, "ROLLBACK");
  return false;
}

void StatsBook::Add(const char* event, const RunRecord& row) {
  if (!insert_) return;
  // Dated when it is written: a run that passes midnight UTC counts for the day it is recorded on.
  const std::string day = UtcDay(clock_());
  BindText(insert_, 1, day);
  BindText(insert_, 2, event);
  sqlite3_bind_double(insert_, 3, row.seconds);
  sqlite3_bind_double(insert_, 4, row.distance);
  sqlite3_bind_int(insert_, 5, row.score);
  sqlite3_bind_int(insert_, 6, row.diamonds);
  BindText(insert_, 7, row.cause);
  store_.RunWrite(insert_, "stats");
}

void StatsBook::AddRun(const RunRecord& run) { Add("run", run); }
void StatsBook::AddSpent(int diamonds) {
  // The untouched fields give zeros and an empty cause, so a spending fits the same row layout as
  // a run.
  RunRecord spent;
  spent.diamonds = diamonds;
  Add("spent", spent);
}
void StatsBook::AddMission() { Add("mission", {}); }

StatsFigures StatsBook::Figures(const std::string& from, const std::string& to) const {
  StatsFigures f;
  sqlite3* db = store_.Connection();
  SqlRows runs, others, deaths;
  // An aggregate without GROUP BY returns one row even when no event matches, with zeros from
  // total and coalesce. The three queries stand apart: if one fails, its figures stay at zero and
  // the others are still filled.
  if (Query(db, kRuns, {from, to}, runs) && runs.size() == 1 && runs[0].size() == 6) {
    f.runs = Int(runs[0][0]);
    f.seconds = Real(runs[0][1]);
    f.distance = Real(runs[0][2]);
    f.bestScore = Int(runs[0][3]);
    f.scoreSum = Int(runs[0][4]);
    f.diamondsEarned = Int(runs[0][5]);
  }
  if (Query(db, kOthers, {from, to}, others) && others.size() == 1 && others[0].size() == 2) {
    f.diamondsSpent = Int(others[0][0]);
    f.missions = Int(others[0][1]);
  }
  if (Query(db, kDeaths, {from, to}, deaths))
    for (const auto& row : deaths) f.deaths.emplace_back(row[0], Int(row[1]));
  return f;
}

StatsSummary StatsBook::Summarise() const {
  StatsSummary s;
  if (!usable()) return s;
  // The clock is read once, so the seven days stay consecutive even if midnight passes meanwhile.
  const auto now = clock_();
  // Index 0 goes back 6 days and index 6 goes back 0, which is today.
  for (int i = 0; i < StatsSummary::kWeek; ++i) s.days[static_cast<size_t>(i)] = UtcDay(now, StatsSummary::kWeek - 1 - i);
  s.allTime = Figures(kAllFrom, kAllTo);
  s.lastWeek = Figures(s.days.front(), s.days.back());
  SqlRows best;
  // Rows are matched by date and not by position, since days without a run are absent; those keep
  // their 0.
  if (Query(store_.Connection(), kDailyBest, {s.days.front(), s.days.back()}, best))
    for (const auto& row : best)
      for (int i = 0; i < StatsSummary::kWeek; ++i)
        if (s.days[static_cast<size_t>(i)] == row[0]) s.dailyBest[static_cast<size_t>(i)] = Int(row[1]);
  return s;
}

}  // namespace wopple
