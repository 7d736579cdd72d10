#include "platform/prefs/PrefStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

namespace wopple {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours ("WOPP"), so a database of some other program is never mistaken for it.
constexpr int kApplicationId = 0x574F5050;
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, value NOT NULL) WITHOUT ROWID";
// `value` has no declared type, hence no affinity: an integer stays an INTEGER and a string stays
// TEXT (even "42"), so the stored type says which kind the key holds.
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

// Companion files SQLite keeps next to a database. They travel with it when it is moved aside
// (keeping SQLite's naming, so the moved copy can still be opened together with its log).
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

using Rows = std::vector<std::vector<std::string>>;

bool IsCorruption(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs one constant SQL statement (never built from keys or values) and collects its rows as text.
int Query(sqlite3* db, const char* sql, Rows* rows = nullptr) {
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

// Keys and values are bound, never spliced into SQL. A default-constructed string_view has a null
// data() and sqlite3_bind_text would store that as NULL, so point empty views at "".
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

// A key as shown in a log line: long ones are cut.
std::string ForLog(std::string_view key) {
  constexpr std::size_t kMax = 80;
  return key.size() <= kMax ? std::string(key) : std::string(key.substr(0, kMax)) + "...";
}

// Leaves a cached statement ready for its next use, and releases the read snapshot a SELECT holds
// (a held snapshot would stop checkpoints) and the borrowed pointers of SQLITE_STATIC bindings.
struct ResetOnExit {
  sqlite3_stmt* stmt;
  ~ResetOnExit() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

}  // namespace

PrefStore::PrefStore(fs::path file) : file_(std::move(file)) {}

PrefStore::~PrefStore() {
  Flush();
  Close();
}

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& file) {
  if (file.empty()) throw PrefStoreError("Cannot open the preference store: no file name given");

  std::error_code ec;
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  fs::create_directories(folder, ec);
  if (ec)
    throw PrefStoreError("Cannot create the folder " + folder.string() + " for the preference store " +
                         file.string() + ": " + ec.message());
  // SQLite needs to create files next to the store (the -wal log and -shm index), and says only
  // "unable to open database file" when it cannot: check the folder first, for a clear message.
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    throw PrefStoreError("Cannot open the preference store " + file.string() + ": its folder " + folder.string() +
                         " is not writable (" + std::strerror(errno) + ")");
  if (fs::is_directory(file, ec))
    throw PrefStoreError("Cannot open the preference store " + file.string() + ": it is a folder");

  std::unique_ptr<PrefStore> store(new PrefStore(file));
  std::string reason;
  if (store->OpenAndCheck(reason) == Probe::Unusable) {
    store->MoveAside(reason);
    if (store->OpenAndCheck(reason) == Probe::Unusable)
      throw PrefStoreError("Cannot create a fresh preference store at " + file.string() + ": " + reason);
  }
  store->Configure();
  return store;
}

// Opens the file and decides whether it is a usable store, creating the schema in an empty one.
// Everything before the decision only reads, and checkpoint-on-close is off, so an unusable file
// keeps its exact bytes for MoveAside(). Errors that say nothing about the file's contents (locked,
// unreadable, out of space...) throw instead: moving a good store aside over those would lose it.
PrefStore::Probe PrefStore::OpenAndCheck(std::string& reason) {
  companionsBefore_ = 0;
  for (std::size_t i = 0; i < kCompanions.size(); ++i)
    if (Exists(WithSuffix(file_, kCompanions[i]))) companionsBefore_ |= 1u << i;

  const auto fail = [this](const std::string& what) {
    std::string message = "Cannot open the preference store " + file_.string() + ": " + what + ": " +
                          SqliteError(db_);
    Close();
    return PrefStoreError(message);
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
    Rows rows;
    rc = Query(db_, sql, &rows);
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
  if (sqlite3_db_readonly(db_, "main") == 1)
    throw fail("the file is read-only");

  long long objects = 0;
  if (readInt("SELECT count(*) FROM sqlite_master", objects) != SQLITE_OK) {
    if (IsCorruption(rc)) return unusable("is damaged (" + SqliteError(db_) + ")");
    throw fail("cannot read its schema");
  }
  if (objects == 0 && applicationId == 0) {
    // A new (or empty) file: make it a store. IMMEDIATE and the re-check make two processes
    // creating the same store at once safe.
    Rows mode;
    if (Query(db_, "PRAGMA journal_mode=WAL", &mode) != SQLITE_OK) throw fail("cannot set WAL mode");
    if (Query(db_, "BEGIN IMMEDIATE") != SQLITE_OK) throw fail("cannot start creating the store");
    const bool stillEmpty = readInt("SELECT count(*) FROM sqlite_master", objects) == SQLITE_OK && objects == 0;
    const std::string setup = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                              ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";" + kCreateTable;
    char* error = nullptr;
    if (stillEmpty && sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      sqlite3_free(error);
      Query(db_, "ROLLBACK");
      throw fail("cannot create the schema");
    }
    if (Query(db_, "COMMIT") != SQLITE_OK) {
      Query(db_, "ROLLBACK");
      throw fail("cannot commit the new schema");
    }
    if (readInt("PRAGMA application_id", applicationId) != SQLITE_OK) throw fail("cannot read it back");
  }

  // Damage anywhere in the file.
  Rows problems;
  rc = Query(db_, "PRAGMA integrity_check", &problems);
  if (IsCorruption(rc)) return unusable("is damaged (" + SqliteError(db_) + ")");
  if (rc != SQLITE_OK) throw fail("cannot check its integrity");
  if (problems.size() != 1 || problems[0].empty() || problems[0][0] != "ok") {
    std::string first = problems.empty() || problems[0].empty() ? "no result" : problems[0][0];
    if (problems.size() > 1) first += " (and " + std::to_string(problems.size() - 1) + " more problems)";
    return unusable("failed its integrity check: " + first);
  }

  // A sound database, but is it a store of ours, of this version, with the expected table?
  if (applicationId == 0) return unusable("is an SQLite database, but not a wopple preference store");
  if (applicationId != kApplicationId)
    return unusable("is a database of another program (application_id " + std::to_string(applicationId) + ")");
  long long version = 0;
  if (readInt("PRAGMA user_version", version) != SQLITE_OK) throw fail("cannot read its schema version");
  if (version != kSchemaVersion)
    return unusable("has schema version " + std::to_string(version) + ", this build reads version " +
                    std::to_string(kSchemaVersion));
  Rows columns;
  if (Query(db_, "SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid",
            &columns) != SQLITE_OK)
    throw fail("cannot read its table layout");
  const Rows expected = {{"key", "TEXT", "1", "1"}, {"value", "", "1", "0"}};
  if (columns != expected)
    return unusable(columns.empty() ? "has no prefs table" : "has a prefs table with unexpected columns");
  return Probe::Usable;
}

// Renames the file (and the companions it had before we opened it) to "<name>.corrupt-<time>", and
// removes the companions only our probe created (empty log and index; the fresh store must not pick
// up a foreign log). Companions go first: if anything fails, the original file is left where it was.
void PrefStore::MoveAside(const std::string& reason) {
  Close();
  const fs::path target = AsideName(file_);
  const auto fail = [&](const std::string& what, const std::error_code& ec) {
    return PrefStoreError("The preference store " + file_.string() + " " + reason + ", and " + what + ": " +
                          ec.message() + ". Leaving it alone.");
  };

  std::vector<std::pair<fs::path, fs::path>> moved;
  std::error_code ec;
  for (std::size_t i = 0; i < kCompanions.size(); ++i) {
    const char* suffix = kCompanions[i];
    const fs::path from = WithSuffix(file_, suffix);
    if (!Exists(from)) continue;
    if (companionsBefore_ & (1u << i)) {
      const fs::path to = WithSuffix(target, suffix);
      fs::rename(from, to, ec);
      if (ec) {
        const std::error_code renameError = ec;
        for (const auto& [back, aside] : moved) fs::rename(aside, back, ec);
        throw fail("its " + std::string(suffix + 1) + " file cannot be moved aside", renameError);
      }
      moved.emplace_back(from, to);
    } else {
      fs::remove(from, ec);
    }
  }
  fs::rename(file_, target, ec);
  if (ec) {
    const std::error_code renameError = ec;
    for (const auto& [back, aside] : moved) fs::rename(aside, back, ec);
    throw fail("it cannot be moved aside", renameError);
  }
  movedAsideTo_ = target;
  spdlog::error("Preference store {} {}; moved it aside to {} and started a fresh store", file_.string(),
                reason, target.string());
}

void PrefStore::Configure() {
  Rows mode;
  if (Query(db_, "PRAGMA journal_mode=WAL", &mode) != SQLITE_OK || mode.empty() || mode[0].empty() ||
      mode[0][0] != "wal")
    spdlog::warn("Preference store {}: cannot use WAL journal mode ({}); writes are still committed one by one",
                 file_.string(), SqliteError(db_));
  if (Query(db_, "PRAGMA synchronous=NORMAL") != SQLITE_OK)
    spdlog::warn("Preference store {}: cannot set synchronous=NORMAL ({})", file_.string(), SqliteError(db_));
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  for (auto [stmt, sql] : {std::pair{&select_, kSelect}, {&upsert_, kUpsert}, {&delete_, kDelete}}) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
      const std::string message = "Cannot prepare the preference store " + file_.string() + ": " + SqliteError(db_);
      Close();
      throw PrefStoreError(message);
    }
  }
}

void PrefStore::Close() {
  for (sqlite3_stmt** stmt : {&select_, &upsert_, &delete_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_ != nullptr) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

// Runs a cached statement whose parameters are bound; true if it produced a row (left for the
// caller to read, the ResetOnExit of the caller resets it). Failures are logged, not thrown.
bool PrefStore::Step(sqlite3_stmt* stmt, std::string_view what, std::string_view key) const {
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE)
    spdlog::error("Preference store {}: {}(\"{}\") failed: {}", file_.string(), what, ForLog(key),
                  SqliteError(db_));
  return false;
}

// Runs a bound write statement: one autocommitted transaction.
void PrefStore::Write(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
  Step(stmt, what, key);
  dirty_ = true;
}

void PrefStore::SetInt(std::string_view key, int value) {
  ResetOnExit reset{upsert_};
  if (BindText(upsert_, 1, key) != SQLITE_OK || sqlite3_bind_int(upsert_, 2, value) != SQLITE_OK) {
    spdlog::error("Preference store {}: SetInt: cannot bind the key: {}", file_.string(), SqliteError(db_));
    return;
  }
  Write(upsert_, "SetInt", key);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
  ResetOnExit reset{upsert_};
  if (BindText(upsert_, 1, key) != SQLITE_OK || BindText(upsert_, 2, value) != SQLITE_OK) {
    spdlog::error("Preference store {}: SetString: cannot bind the key or value: {}", file_.string(),
                  SqliteError(db_));
    return;
  }
  Write(upsert_, "SetString", key);
}

void PrefStore::DeleteKey(std::string_view key) {
  ResetOnExit reset{delete_};
  if (BindText(delete_, 1, key) != SQLITE_OK) {
    spdlog::error("Preference store {}: DeleteKey: cannot bind the key: {}", file_.string(), SqliteError(db_));
    return;
  }
  Write(delete_, "DeleteKey", key);
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
  ResetOnExit reset{select_};
  if (BindText(select_, 1, key) != SQLITE_OK || !Step(select_, "GetInt", key)) return defaultValue;
  if (sqlite3_column_type(select_, 0) != SQLITE_INTEGER) return defaultValue;
  const sqlite3_int64 value = sqlite3_column_int64(select_, 0);
  return value < INT_MIN || value > INT_MAX ? defaultValue : static_cast<int>(value);
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  ResetOnExit reset{select_};
  if (BindText(select_, 1, key) != SQLITE_OK || !Step(select_, "GetString", key) ||
      sqlite3_column_type(select_, 0) != SQLITE_TEXT)
    return std::string(defaultValue);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
  return std::string(text, sqlite3_column_bytes(select_, 0));
}

bool PrefStore::HasKey(std::string_view key) const {
  ResetOnExit reset{select_};
  return BindText(select_, 1, key) == SQLITE_OK && Step(select_, "HasKey", key);
}

// Each write is already committed; with synchronous=NORMAL the commit is in the write-ahead log but
// not yet fsync'ed, so it survives a crash of the process but not of the machine. Syncing the log
// makes it survive both. Only done if something was written since the last Flush, so a frame
// without writes costs nothing.
void PrefStore::Flush() {
  if (!dirty_ || db_ == nullptr) return;
  sqlite3_file* log = nullptr;
  int rc = sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
  if (rc == SQLITE_OK && log != nullptr && log->pMethods != nullptr)
    rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
  else  // no log open (not in WAL mode): a checkpoint, which syncs whatever needs it, or a no-op
    rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    spdlog::error("Preference store {}: Flush failed: {}", file_.string(), sqlite3_errstr(rc));
    return;  // still dirty: the next Flush tries again
  }
  dirty_ = false;
}

const fs::path& PrefStore::File() const { return file_; }

const fs::path& PrefStore::MovedAsideTo() const { return movedAsideTo_; }

fs::path DefaultDataDir() {
  // The XDG spec says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "wopple";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return fs::path(home) / ".local" / "share" / "wopple";
  // No HOME in the environment (a service, a stripped-down launcher): ask the password database.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir != '\0')
    return fs::path(found->pw_dir) / ".local" / "share" / "wopple";
  throw PrefStoreError("Cannot find the per-user data folder: XDG_DATA_HOME and HOME are not set and the user "
                       "has no home folder; pass --data-dir");
}

}  // namespace wopple
