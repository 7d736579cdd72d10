#pragma once

// Opening one of our SQLite files (the preference store, the leaderboard) the careful way, the
// same for each: the folder is made, a file that is not a sound database of the expected layout
// is reported in one log line and renamed aside to "<name>.corrupt-YYYYMMDD-HHMMSS" (with its
// -wal/-shm companions) and a fresh one is made; a good file is never moved aside for an error
// that says nothing about its contents (locked, unreadable, out of space). The file is left in
// WAL mode with synchronous=NORMAL.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace wopple {

using SqlRows = std::vector<std::vector<std::string>>;

// What one of our files holds.
struct DatabaseLayout {
  struct Table {
    std::string name;
    // Rows of pragma_table_info: name, upper(type), "notnull", pk; in column order.
    SqlRows columns;
  };
  std::string kind;    // "preference store": names the file in messages
  int applicationId;   // marks the file as ours, so a database of another program is never taken for it
  int schemaVersion;
  std::string schema;  // constant SQL that makes the tables of a new file
  std::vector<Table> tables;
};

struct DatabaseFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct OpenedDatabase {
  sqlite3* db = nullptr;               // the caller closes it
  std::filesystem::path movedAsideTo;  // where a bad file went; empty when none was
};

// Opens or creates `file` as a database of `layout`. Throws DatabaseFileError (with a message fit
// for the log) only when even a fresh file cannot be had, or when the file cannot be read for a
// reason that says nothing about its contents.
OpenedDatabase OpenDatabaseFile(const std::filesystem::path& file, const DatabaseLayout& layout);

// Runs one constant SQL statement (never built from outside text) and collects its rows as text.
int RunSql(sqlite3* db, const char* sql, SqlRows* rows = nullptr);
// SQLite's message for the last failure, with the system's when there is one.
std::string SqliteError(sqlite3* db);
// Binds a text parameter; an empty view is bound as "" rather than NULL.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text);

}  // namespace wopple
