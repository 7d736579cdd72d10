#include "platform/prefs/DatabaseFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include <spdlog/spdlog.h>

namespace wopple {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;

// Companion files SQLite keeps next to a database. They travel with it when it is moved aside
// (keeping SQLite's naming, so the moved copy can still be opened together with its log).
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

bool IsCorruption(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// "<name>.corrupt-YYYYMMDD-HHMMSS", or with "-2", "-3"... if that is taken (two in one second):
// a file moved aside earlier is never overwritten.
fs::path AsideName(const fs::path& file) {
  const std::string base = file.filename().string() + ".corrupt-" + Timestamp();
  for (int n = 1;; ++n) {
    fs::path candidate = file.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
    bool taken = Exists(candidate);
    for (const char* suffix : kCompanions) taken = taken || Exists(WithSuffix(candidate, suffix));
    if (!taken) return candidate;
  }
}

// The first 16 bytes of every SQLite 3 database file, its terminating NUL included.
constexpr char kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

// Up to the first 16 bytes of `file`; false if it cannot be read (missing: SQLite will create it;
// unreadable: SQLite will report it).
bool ReadHeader(const fs::path& file, std::string& header) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return false;
  char buffer[sizeof kSqliteHeader];
  const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  header.assign(buffer, n);
  return ok;
}

std::string Capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// One open of one file: the probe, and the move aside when the probe finds it unusable.
class Opener {
 public:
  enum class Probe { Usable, Unusable };

  Opener(const fs::path& file, const DatabaseLayout& layout) : file_(file), layout_(layout) {}
  ~Opener() { Close(); }

  OpenedDatabase Open();

 private:
  std::string Named() const { return layout_.kind + " " + file_.string(); }
  Probe OpenAndCheck(std::string& reason);
  void MoveAside(const std::string& reason);
  void Configure();
  void Close() {
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
  }

  const fs::path& file_;
  const DatabaseLayout& layout_;
  sqlite3* db_ = nullptr;
  fs::path movedAsideTo_;
  unsigned companionsBefore_ = 0;  // bit i: companion kCompanions[i] existed before the probe opened the file
};

OpenedDatabase Opener::Open() {
  if (file_.empty()) throw DatabaseFileError("Cannot open the " + layout_.kind + ": no file name given");

  std::error_code ec;
  const fs::path folder = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
  fs::create_directories(folder, ec);
  if (ec)
    throw DatabaseFileError("Cannot create the folder " + folder.string() + " for the " + Named() + ": " +
                            ec.message());
  // SQLite needs to create files next to the database (the -wal log and -shm index), and says
  // only "unable to open database file" when it cannot: check the folder first, for a clear message.
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    throw DatabaseFileError("Cannot open the " + Named() + ": its folder " + folder.string() + " is not writable (" +
                            std::strerror(errno) + ")");
  if (fs::is_directory(file_, ec)) throw DatabaseFileError("Cannot open the " + Named() + ": it is a folder");

  std::string reason;
  if (OpenAndCheck(reason) == Probe::Unusable) {
    MoveAside(reason);
    if (OpenAndCheck(reason) == Probe::Unusable)
      throw DatabaseFileError("Cannot create a fresh " + Named() + ": " + reason);
  }
  Configure();
  return {std::exchange(db_, nullptr), movedAsideTo_};
}

// Opens the file and decides whether it is a usable database of the layout, creating the schema
// in an empty one. Everything before the decision only reads, and checkpoint-on-close is off, so
// an unusable file keeps its exact bytes for MoveAside(). Errors that say nothing about the
// file's contents (locked, unreadable, out of space...) throw instead: moving a good file aside
// over those would lose it.
Opener::Probe Opener::OpenAndCheck(std::string& reason) {
  companionsBefore_ = 0;
  for (std::size_t i = 0; i < kCompanions.size(); ++i)
    if (Exists(WithSuffix(file_, kCompanions[i]))) companionsBefore_ |= 1u << i;

  const auto fail = [this](const std::string& what) {
    std::string message = "Cannot open the " + Named() + ": " + what + ": " + SqliteError(db_);
    Close();
    return DatabaseFileError(message);
  };

  const auto unusable = [&](std::string why) {
    reason = std::move(why);
    return Probe::Unusable;
  };

  // A non-empty file without the SQLite header is not a database. Checked before SQLite sees it:
  // SQLite would first attach any -wal/-shm lying next to it and rewrite the -shm index.
  if (std::string header; ReadHeader(file_, header) && !header.empty() &&
      header.compare(0, std::string::npos, kSqliteHeader, std::min(header.size(), sizeof kSqliteHeader)) != 0)
    return unusable("is not a database (no SQLite header)");

  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) throw fail("cannot open or create the database file");
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);

  const auto readInt = [&](const char* sql, long long& out) {
    SqlRows rows;
    rc = RunSql(db_, sql, &rows);
    if (rc == SQLITE_OK) out = rows.empty() || rows[0].empty() ? 0 : std::atoll(rows[0][0].c_str());
    return rc;
  };

  // The first read looks at the file header: this is where "not a database" shows.
  long long applicationId = 0;
  if (readInt("PRAGMA application_id", applicationId) != SQLITE_OK) {
    if ((rc & 0xff) == SQLITE_NOTADB) return unusable("is not a database (" + SqliteError(db_) + ")");
    if (IsCorruption(rc)) return unusable("is damaged (" + SqliteError(db_) + ")");
    throw fail("cannot read it");
  }
  if (sqlite3_db_readonly(db_, "main") == 1) throw fail("the file is read-only");

  long long objects = 0;
  if (readInt("SELECT count(*) FROM sqlite_master", objects) != SQLITE_OK) {
    if (IsCorruption(rc)) return unusable("is damaged (" + SqliteError(db_) + ")");
    throw fail("cannot read its schema");
  }
  if (objects == 0 && applicationId == 0) {
    // A new (or empty) file: give it the layout. IMMEDIATE and the re-check make two processes
    // creating the same file at once safe.
    SqlRows mode;
    if (RunSql(db_, "PRAGMA journal_mode=WAL", &mode) != SQLITE_OK) throw fail("cannot set WAL mode");
    if (RunSql(db_, "BEGIN IMMEDIATE") != SQLITE_OK) throw fail("cannot start creating the file");
    const bool stillEmpty = readInt("SELECT count(*) FROM sqlite_master", objects) == SQLITE_OK && objects == 0;
    const std::string setup = "PRAGMA application_id=" + std::to_string(layout_.applicationId) +
                              ";PRAGMA user_version=" + std::to_string(layout_.schemaVersion) + ";" + layout_.schema;
    char* error = nullptr;
    if (stillEmpty && sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      sqlite3_free(error);
      RunSql(db_, "ROLLBACK");
      throw fail("cannot create the schema");
    }
    if (RunSql(db_, "COMMIT") != SQLITE_OK) {
      RunSql(db_, "ROLLBACK");
      throw fail("cannot commit the new schema");
    }
    if (readInt("PRAGMA application_id", applicationId) != SQLITE_OK) throw fail("cannot read it back");
  }

  // Damage anywhere in the file.
  SqlRows problems;
  rc = RunSql(db_, "PRAGMA integrity_check", &problems);
  if (IsCorruption(rc)) return unusable("is damaged (" + SqliteError(db_) + ")");
  if (rc != SQLITE_OK) throw fail("cannot check its integrity");
  if (problems.size() != 1 || problems[0].empty() || problems[0][0] != "ok") {
    std::string first = problems.empty() || problems[0].empty() ? "no result" : problems[0][0];
    if (problems.size() > 1) first += " (and " + std::to_string(problems.size() - 1) + " more problems)";
    return unusable("failed its integrity check: " + first);
  }

  // A sound database, but is it one of ours, of this version, with the expected tables?
  if (applicationId == 0) return unusable("is an SQLite database, but not a wopple " + layout_.kind);
  if (applicationId != layout_.applicationId)
    return unusable("is a database of another program (application_id " + std::to_string(applicationId) + ")");
  long long version = 0;
  if (readInt("PRAGMA user_version", version) != SQLITE_OK) throw fail("cannot read its schema version");
  if (version != layout_.schemaVersion)
    return unusable("has schema version " + std::to_string(version) + ", this build reads version " +
                    std::to_string(layout_.schemaVersion));
  for (const DatabaseLayout::Table& table : layout_.tables) {
    // The table name is the layout's own constant, never outside text.
    const std::string sql = "SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info('" + table.name +
                            "') ORDER BY cid";
    SqlRows columns;
    if (RunSql(db_, sql.c_str(), &columns) != SQLITE_OK) throw fail("cannot read its table layout");
    if (columns != table.columns)
      return unusable(columns.empty() ? "has no " + table.name + " table"
                                      : "has a " + table.name + " table with unexpected columns");
  }
  return Probe::Usable;
}

// Renames the file (and the companions it had before we opened it) to "<name>.corrupt-<time>", and
// removes the companions only our probe created (empty log and index; the fresh file must not pick
// up a foreign log). Companions go first: if anything fails, the original file is left where it was.
void Opener::MoveAside(const std::string& reason) {
  Close();
  const fs::path target = AsideName(file_);
  const auto fail = [&](const std::string& what, const std::error_code& ec) {
    return DatabaseFileError("The " + Named() + " " + reason + ", and " + what + ": " + ec.message() +
                             ". Leaving it alone.");
  };

  std::vector<std::pair<fs::path, fs::path>> moved;
  std::error_code ec;
  // Puts back what was already moved, and says why the move stopped.
  const auto undo = [&](const std::string& what, const std::error_code renameError) {
    for (const auto& [back, aside] : moved) fs::rename(aside, back, ec);
    return fail(what, renameError);
  };
  for (std::size_t i = 0; i < kCompanions.size(); ++i) {
    const char* suffix = kCompanions[i];
    const fs::path from = WithSuffix(file_, suffix);
    if (!Exists(from)) continue;
    if (companionsBefore_ & (1u << i)) {
      const fs::path to = WithSuffix(target, suffix);
      fs::rename(from, to, ec);
      if (ec) throw undo("its " + std::string(suffix + 1) + " file cannot be moved aside", ec);
      moved.emplace_back(from, to);
    } else {
      fs::remove(from, ec);
    }
  }
  fs::rename(file_, target, ec);
  if (ec) throw undo("it cannot be moved aside", ec);
  movedAsideTo_ = target;
  spdlog::error("{} {} {}; moved it aside to {} and started a fresh one", Capitalised(layout_.kind), file_.string(),
                reason, target.string());
}

void Opener::Configure() {
  SqlRows mode;
  if (RunSql(db_, "PRAGMA journal_mode=WAL", &mode) != SQLITE_OK || mode.empty() || mode[0].empty() ||
      mode[0][0] != "wal")
    spdlog::warn("{} {}: cannot use WAL journal mode ({}); writes are still committed one by one",
                 Capitalised(layout_.kind), file_.string(), SqliteError(db_));
  if (RunSql(db_, "PRAGMA synchronous=NORMAL") != SQLITE_OK)
    spdlog::warn("{} {}: cannot set synchronous=NORMAL ({})", Capitalised(layout_.kind), file_.string(),
                 SqliteError(db_));
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

}  // namespace

OpenedDatabase OpenDatabaseFile(const fs::path& file, const DatabaseLayout& layout) {
  return Opener(file, layout).Open();
}

int RunSql(sqlite3* db, const char* sql, SqlRows* rows) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return rc;
  }
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (rows == nullptr) continue;
    auto& row = rows->emplace_back();
    for (int i = 0, n = sqlite3_column_count(stmt); i < n; ++i) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      row.emplace_back(text ? std::string(text, sqlite3_column_bytes(stmt, i)) : std::string());
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string SqliteError(sqlite3* db) {
  std::string message = db ? sqlite3_errmsg(db) : "out of memory";
  if (const int err = db ? sqlite3_system_errno(db) : 0; err != 0)
    message += std::string(" (") + std::strerror(err) + ")";
  return message;
}

// Keys and values are bound, never spliced into SQL. A default-constructed string_view has a null
// data() and sqlite3_bind_text would store that as NULL, so point empty views at "".
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace wopple
