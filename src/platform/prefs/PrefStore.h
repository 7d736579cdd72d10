#pragma once

// The preference store: integers and strings under text keys, kept in one SQLite database file
// (the app uses "<data dir>/prefs.sqlite3").
//
// - One namespace of keys; a key holds either an int or a string. Setting one kind replaces the
//   other, and reading a key as the wrong kind returns the default.
// - Every Set/Delete outside a Batch is its own committed transaction (WAL journal,
//   synchronous=NORMAL); the writes inside a Batch are one transaction, committed when the outermost
//   Batch ends. So a crash or SIGKILL at any moment leaves the last committed values readable, and
//   never a part of a batch. Flush() additionally makes them durable against power loss (it syncs
//   the write-ahead log, and only if something was committed since the last Flush).
// - Keys and values are passed to SQLite as bound parameters only, so they may hold any text.
// - A failing write or read at run time (disk full, I/O error) is logged with spdlog::error and the
//   call does nothing / returns the default: preferences are never worth crashing the game for.
// - Not thread-safe: use one PrefStore from one thread (the frame loop). Several processes may open
//   the same file (SQLite's locking plus a busy timeout).

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace wopple {

class PrefStore {
public:
  // Writes made while a Batch lives reach the file together or not at all, whenever the process
  // dies. Batches nest: only the outermost one commits. A write that fails inside a batch (disk
  // full, I/O error) undoes the whole batch when it ends, logged once, and the writes after it in
  // the batch are skipped: a group is never half stored. Reads inside a batch see its writes.
  class Batch {
  public:
    explicit Batch(PrefStore& store) : store_(store) { store_.BeginBatch(); }
    ~Batch() { store_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

  private:
    PrefStore& store_;
  };

  // Opens or creates the store at `file` (its folder is created if missing). A file that is not
  // a database, or fails its integrity check, is reported with one clear log line (spdlog::error
  // naming the file and where it was moved), renamed aside to "<name>.corrupt-YYYYMMDD-HHMMSS"
  // (with its -wal/-shm companions), and a fresh store is created. Never silently overwritten.
  // Throws PrefStoreError only when even a fresh store cannot be created (e.g. unwritable folder).
  static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file);
  ~PrefStore();
  void SetInt(std::string_view key, int value);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // Makes every committed write so far durable. The frame loop calls this at the end of each frame
  // (no batch is open then: batches end with the call that opened them), so whatever a frame
  // committed is durable by its end.
  void Flush();
  const std::filesystem::path& File() const;
  // The store's own connection, for a table of the caller's own in the same file (never the
  // prefs table): a statement run with RunWrite inside a Batch is a part of that batch.
  sqlite3* Connection() const { return db_; }
  // Runs a bound write statement of such a table as a write of the store: committed on its own,
  // or with the open batch, whose failure it shares. False when it failed (logged).
  bool RunWrite(sqlite3_stmt* stmt, std::string_view what);
  // Where the store was moved aside on open, if it was (empty otherwise) — for the caller to report.
  const std::filesystem::path& MovedAsideTo() const;

private:
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  explicit PrefStore(std::filesystem::path file);
  void Configure();
  void Close();
  bool Step(sqlite3_stmt* stmt, std::string_view what, std::string_view key) const;
  bool Write(sqlite3_stmt* stmt, std::string_view what, std::string_view key);
  void BeginBatch();
  void EndBatch();
  void WriteFailed();

  std::filesystem::path file_;
  std::filesystem::path movedAsideTo_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  bool dirty_ = false;  // committed since the last Flush()
  int batchDepth_ = 0;   // Batches open
  bool batchFailed_ = false;  // a write of the open batch failed: it is undone when it ends
};

struct PrefStoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The per-user data folder: $XDG_DATA_HOME/wopple, else $HOME/.local/share/wopple. (--data-dir overrides it in the app.)
std::filesystem::path DefaultDataDir();

}  // namespace wopple
