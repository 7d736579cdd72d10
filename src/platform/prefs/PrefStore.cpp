#include "platform/prefs/PrefStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "platform/prefs/DatabaseFile.h"

namespace wopple {
namespace {

namespace fs = std::filesystem;

// The store's file: marked as ours ("WOPP"), with one table.
// `value` has no declared type, hence no affinity: an integer stays an INTEGER and a string stays
// TEXT (even "42"), so the stored type says which kind the key holds.
const DatabaseLayout kLayout{"preference store",
                             0x574F5050,
                             1,
                             "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, value NOT NULL) WITHOUT ROWID",
                             {{"prefs", {{"key", "TEXT", "1", "1"}, {"value", "", "1", "0"}}}}};
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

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

// Everything about the file itself (a damaged or foreign file moved aside, the journal mode) is
// the shared database-file code's; the store adds its statements.
std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& file) {
  std::unique_ptr<PrefStore> store(new PrefStore(file));
  try {
    OpenedDatabase opened = OpenDatabaseFile(file, kLayout);
    store->db_ = opened.db;
    store->movedAsideTo_ = std::move(opened.movedAsideTo);
  } catch (const DatabaseFileError& e) {
    throw PrefStoreError(e.what());
  }
  store->Configure();
  return store;
}

void PrefStore::Configure() {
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

// Runs a bound write statement: its own transaction, or a part of the open batch's.
bool PrefStore::Write(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
  if (batchFailed_) return false;  // the batch is undone when it ends: nothing after the failure is written
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) {
    if (batchDepth_ == 0) dirty_ = true;
    return true;
  }
  spdlog::error("Preference store {}: {}(\"{}\") failed: {}", file_.string(), what, ForLog(key), SqliteError(db_));
  WriteFailed();
  return false;
}

bool PrefStore::RunWrite(sqlite3_stmt* stmt, std::string_view what) {
  ResetOnExit reset{stmt};
  return Write(stmt, what, "");
}

// A write that did not happen: inside a batch, the whole batch goes.
void PrefStore::WriteFailed() {
  if (batchDepth_ > 0) batchFailed_ = true;
}

// IMMEDIATE takes the write lock at once, so a batch never fails half-way for want of it (another
// process holding it is waited for, up to the busy timeout).
void PrefStore::BeginBatch() {
  if (batchDepth_++ > 0) return;
  batchFailed_ = false;
  if (RunSql(db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
    spdlog::error("Preference store {}: cannot start a group of writes: {}", file_.string(), SqliteError(db_));
    batchFailed_ = true;  // its writes are skipped: one by one they would not be a group
  }
}

void PrefStore::EndBatch() {
  if (--batchDepth_ > 0) return;
  const bool failed = batchFailed_;
  batchFailed_ = false;
  if (!failed && RunSql(db_, "COMMIT") == SQLITE_OK) {
    dirty_ = true;
    return;
  }
  if (!failed)
    spdlog::error("Preference store {}: cannot commit a group of writes: {}", file_.string(), SqliteError(db_));
  // SQLite may have rolled back already (some errors do); what is left of the transaction goes.
  if (sqlite3_get_autocommit(db_) == 0) RunSql(db_, "ROLLBACK");
  spdlog::error("Preference store {}: a group of writes was not stored; the values before it are kept",
                file_.string());
}

void PrefStore::SetInt(std::string_view key, int value) {
  ResetOnExit reset{upsert_};
  if (BindText(upsert_, 1, key) != SQLITE_OK || sqlite3_bind_int(upsert_, 2, value) != SQLITE_OK) {
    spdlog::error("Preference store {}: SetInt: cannot bind the key: {}", file_.string(), SqliteError(db_));
    WriteFailed();
    return;
  }
  Write(upsert_, "SetInt", key);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
  ResetOnExit reset{upsert_};
  if (BindText(upsert_, 1, key) != SQLITE_OK || BindText(upsert_, 2, value) != SQLITE_OK) {
    spdlog::error("Preference store {}: SetString: cannot bind the key or value: {}", file_.string(),
                  SqliteError(db_));
    WriteFailed();
    return;
  }
  Write(upsert_, "SetString", key);
}

void PrefStore::DeleteKey(std::string_view key) {
  ResetOnExit reset{delete_};
  if (BindText(delete_, 1, key) != SQLITE_OK) {
    spdlog::error("Preference store {}: DeleteKey: cannot bind the key: {}", file_.string(), SqliteError(db_));
    WriteFailed();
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

// Each write or batch is already committed when it ends; with synchronous=NORMAL the commit is in
// the write-ahead log but not yet fsync'ed, so it survives a crash of the process but not of the
// machine. Syncing the log makes it survive both. Only done if something was committed since the
// last Flush, so a frame without writes costs nothing.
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
