// A store file that is not a usable store is reported, moved aside with its bytes intact, and
// replaced by a fresh store.

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PrefsTestUtil.h"
#include "platform/prefs/PrefStore.h"

namespace wopple {
namespace {

using prefs_test::LogCapture;
using prefs_test::RandomBytes;
using prefs_test::RawDb;
using prefs_test::ReadBytes;
using prefs_test::TempDir;
using prefs_test::WriteBytes;
namespace fs = std::filesystem;

// SQLite names its write-ahead log, shared-memory index and rollback journal by adding these
// suffixes to the database name. The recovery test looks for each of them beside both the bad file
// and the moved one.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

// Uses += because it appends plain characters: "prefs.sqlite3" and "-wal" give
// "prefs.sqlite3-wal". With / the suffix would become a file inside a folder.
fs::path Plus(const fs::path& file, const char* suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

// "<name>.corrupt-YYYYMMDD-HHMMSS", optionally followed by "-<n>". (Not std::regex: GCC 12 warns
// about its internals under the sanitizers.)
bool IsAsideName(const std::string& name, const std::string& original) {
  const std::string prefix = original + ".corrupt-";
  if (name.rfind(prefix, 0) != 0) return false;
  const std::string rest = name.substr(prefix.size());
  // A range that runs past the end of rest counts as "not digits", so short names are refused
  // without reading out of bounds.
  const auto digits = [&](std::size_t from, std::size_t count) {
    if (from + count > rest.size()) return false;
    for (std::size_t i = from; i < from + count; ++i)
      if (rest[i] < '0' || rest[i] > '9') return false;
    return true;
  };
  // Eight digits, a dash and six digits make 15 characters. A counter adds a dash at index 15 and
  // at least one digit, so "-2" gives length 17, while a bare trailing dash (length 16) is
  // refused.
  if (!digits(0, 8) || rest.size() < 15 || rest[8] != '-' || !digits(9, 6)) return false;
  if (rest.size() == 15) return true;
  return rest[15] == '-' && rest.size() > 16 && digits(16, rest.size() - 16);
}

// A real store with enough data to span many pages.
void MakeBigStore(const fs::path& file) {
  // 600 values of 300 characters are 180,000 bytes, about 44 pages of 4096, well above the 20
  // pages that the damage cases count on. The store closes on return, which leaves everything in
  // the main file.
  auto store = PrefStore::Open(file);
  for (int i = 0; i < 600; ++i) store->SetString("key." + std::to_string(i), std::string(300, static_cast<char>('a' + i % 26)));
}

struct BadFile {
  // Becomes part of the test's name through the generator below, so it must be unique and hold
  // only letters, digits or underscores.
  const char* name;
  // Creates the bad file, and companions if the case needs them, at the given path. A failed
  // ASSERT in here leaves only this function, so the caller has to check for it.
  std::function<void(const fs::path& file)> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of a raw
// dump of the object.
void PrintTo(const BadFile& badFile, std::ostream* os) { *os << badFile.name; }

const BadFile kBadFiles[] = {
    {"RandomBytes", [](const fs::path& file) { WriteBytes(file, RandomBytes(16384, 7)); }},
    {"ShortTextFile", [](const fs::path& file) { WriteBytes(file, "volume=80\nname=player\n"); }},
    {"RandomBytesWithWalAndShm",
     [](const fs::path& file) {
       // The three seeds differ, so a companion moved under the wrong suffix would show up as
       // differing bytes.
       WriteBytes(file, RandomBytes(8192, 8));
       WriteBytes(Plus(file, "-wal"), RandomBytes(5000, 9));
       WriteBytes(Plus(file, "-shm"), RandomBytes(32768, 10));
     }},
    {"DamagedPagesInTheMiddle",
     [](const fs::path& file) {
       MakeBigStore(file);
       ASSERT_FALSE(fs::exists(Plus(file, "-wal")));  // everything is in the main file
       std::string bytes = ReadBytes(file);
       const std::size_t page = 4096, pages = bytes.size() / page;
       ASSERT_GE(pages, 20u) << "the test store should span many pages";
       const std::string garbage = RandomBytes(3 * page, 11);
       // Overwrites three whole pages without changing the file's length. With 44 pages the damage
       // starts at offset 21 * 4096, so the header page stays intact and the file still looks like
       // a SQLite database.
       bytes.replace((pages / 2 - 1) * page, garbage.size(), garbage);
       WriteBytes(file, bytes);
     }},
    {"DamagedStoreWithItsLog",  // as a crash leaves it: recent writes only in the -wal
     [](const fs::path& file) {
       // Built under another name, because the log has to be copied while its store is still open:
       // closing the last connection checkpoints the log and removes it.
       const fs::path original = file.parent_path() / "original.sqlite3";
       MakeBigStore(original);
       auto store = PrefStore::Open(original);
       store->SetString("key.99", "changed after the last checkpoint");
       fs::copy_file(original, file);
       fs::copy_file(Plus(original, "-wal"), Plus(file, "-wal"));
       store.reset();
       std::string bytes = ReadBytes(file);
       const std::size_t page = 4096, pages = bytes.size() / page;
       // Only the main file is damaged; the copied log stays as it was and must be moved along
       // with it.
       bytes.replace((pages / 2 - 1) * page, 3 * page, RandomBytes(3 * page, 12));
       WriteBytes(file, bytes);
     }},
    {"TruncatedStore",
     [](const fs::path& file) {
       MakeBigStore(file);
       std::string bytes = ReadBytes(file);
       // The first half keeps a valid header, but pages that the database refers to are gone.
       WriteBytes(file, bytes.substr(0, bytes.size() / 2));
     }},
    {"WrongSchemaSameTableName",
     [](const fs::path& file) {
       RawDb raw(file);
       raw.Exec("CREATE TABLE prefs(name TEXT, number REAL); INSERT INTO prefs VALUES('volume', 0.8)");
     }},
    {"WrongColumnsInOurOwnStore",  // marked as ours (application_id, version), but the table is wrong
     [](const fs::path& file) {
       // The temporary store is closed at the end of this statement, so RawDb changes a finished
       // file that already carries the store's own marks.
       PrefStore::Open(file)->SetInt("x", 1);
       RawDb raw(file);
       raw.Exec("DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT, extra INTEGER)");
     }},
    {"WrongColumnTypesInOurOwnStore",
     [](const fs::path& file) {
       PrefStore::Open(file)->SetInt("x", 1);
       RawDb raw(file);
       // The table keeps two columns called key and value; here the declared types are what is
       // wrong.
       raw.Exec("DROP TABLE prefs; CREATE TABLE prefs(key INTEGER PRIMARY KEY, value TEXT NOT NULL)");
     }},
    {"OurStoreWithoutItsTable",
     [](const fs::path& file) {
       PrefStore::Open(file)->SetInt("x", 1);
       RawDb raw(file);
       raw.Exec("DROP TABLE prefs; CREATE TABLE other(x)");
     }},
    {"AnotherProgramsDatabase",
     [](const fs::path& file) {
       RawDb raw(file);
       raw.Exec("CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 10)");
     }},
    {"NewerSchemaVersion",
     [](const fs::path& file) {
       PrefStore::Open(file)->SetInt("x", 1);
       RawDb raw(file);
       // The table and its row stay as the store wrote them. Only the version number differs, and
       // that alone must be enough to set the file aside.
       raw.Exec("PRAGMA user_version = 2");
     }},
};

class PrefStoreRecoveryTest : public ::testing::TestWithParam<BadFile> {
protected:
  // GoogleTest builds a new fixture for each case, so no case sees files left by another.
  TempDir dir_;
};

TEST_P(PrefStoreRecoveryTest, ReportsMovesAsideAndStartsFresh) {
  const fs::path file = dir_ / "prefs.sqlite3";
  GetParam().make(file);
  if (HasFatalFailure()) return;

  // What was there before: every byte of it must survive.
  std::map<std::string, std::string> before;
  // The empty suffix stands for the main file, so the loops below treat it like the companions.
  // The snapshot must be taken before Open touches anything.
  before[""] = ReadBytes(file);
  for (const char* suffix : kCompanions)
    if (fs::exists(Plus(file, suffix))) before[suffix] = ReadBytes(Plus(file, suffix));

  // Starts after make() so that only messages from the opens below are counted.
  LogCapture log;
  auto store = PrefStore::Open(file);
  const fs::path moved = store->MovedAsideTo();
  ASSERT_FALSE(moved.empty()) << "the bad file was not moved aside";
  EXPECT_EQ(moved.parent_path(), file.parent_path());
  EXPECT_TRUE(IsAsideName(moved.filename().string(), "prefs.sqlite3")) << moved;

  for (const auto& [suffix, bytes] : before) {
    SCOPED_TRACE("file" + suffix);
    // SQLite finds a log by its database's name, so the companions must take the new name too or
    // the moved file would lose its recent writes.
    ASSERT_TRUE(fs::exists(Plus(moved, suffix.c_str())));
    // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
    EXPECT_TRUE(ReadBytes(Plus(moved, suffix.c_str())) == bytes) << "the moved-aside bytes differ";
  }
  for (const char* suffix : kCompanions) {  // nothing invented next to the moved file
    if (!before.count(suffix)) {
      EXPECT_FALSE(fs::exists(Plus(moved, suffix))) << suffix;
    }
  }

  // One clear line, naming both places.
  const auto errors = log.Lines("error");
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  // The moved path begins with the original path, so a plain search would match it as well. The
  // added space accepts only a separate mention of the original, since the moved name goes on with
  // ".corrupt-".
  EXPECT_NE(errors[0].find(file.string() + " "), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(moved.string()), std::string::npos) << errors[0];

  // The fresh store is empty and works, and stays a good store.
  EXPECT_FALSE(store->HasKey("x"));
  // "x" and "key.1" are keys that some of the cases wrote, so finding one would mean old content
  // had leaked into the fresh store.
  EXPECT_FALSE(store->HasKey("key.1"));
  store->SetInt("x", 41);
  store->SetString("name", "fresh");
  EXPECT_EQ(store->GetInt("x"), 41);
  store.reset();
  auto reopened = PrefStore::Open(file);
  // The replacement must itself pass the checks made on opening, or each start would set the
  // player's file aside again.
  EXPECT_TRUE(reopened->MovedAsideTo().empty());
  EXPECT_EQ(reopened->GetInt("x"), 41);
  EXPECT_EQ(reopened->GetString("name"), "fresh");
  reopened.reset();
  EXPECT_EQ(log.Lines("error").size(), 1u);
  RawDb raw(file);
  EXPECT_EQ(raw.One("PRAGMA integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(BadFiles, PrefStoreRecoveryTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefStoreRecovery, TwoMovesInOneSecondKeepBothFiles) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite3";
  LogCapture log;
  std::vector<fs::path> moved;
  // The stamp in the name counts whole seconds and these opens usually fall within one, so the
  // names need the extra "-<n>" to stay apart.
  for (unsigned i = 0; i < 3; ++i) {
    WriteBytes(file, RandomBytes(4096, 100 + i));
    // The temporary store closes at the end of the statement, before the next round puts new
    // garbage at the same path.
    moved.push_back(PrefStore::Open(file)->MovedAsideTo());
  }
  ASSERT_EQ(moved.size(), 3u);
  for (unsigned i = 0; i < 3; ++i) {
    ASSERT_FALSE(moved[i].empty());
    // The seed is repeated here to rebuild the expected bytes, which also ties each name to the
    // round that produced it.
    EXPECT_TRUE(ReadBytes(moved[i]) == RandomBytes(4096, 100 + i)) << moved[i];
    for (unsigned j = 0; j < i; ++j) EXPECT_NE(moved[i], moved[j]);
  }
  EXPECT_EQ(log.Lines("error").size(), 3u);
}

TEST(PrefStoreRecovery, AGoodStoreWithAHotLogIsNotMovedAside) {
  // A store whose last writes are only in its write-ahead log (the process died before a
  // checkpoint) is fine: it opens with those writes.
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite3";
  const fs::path copy = dir / "copy.sqlite3";
  {
    auto store = PrefStore::Open(file);
    store->SetInt("a", 1);
    store->SetString("b", "two");
    // Copy the files while the store is open, as a crash would leave them.
    fs::copy_file(file, copy);
    // Must happen before the block ends: closing the store would fold the log into the main file
    // and remove it.
    fs::copy_file(Plus(file, "-wal"), Plus(copy, "-wal"));
  }
  LogCapture log;
  auto store = PrefStore::Open(copy);
  EXPECT_TRUE(store->MovedAsideTo().empty());
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_EQ(store->GetString("b"), "two");
  EXPECT_TRUE(log.Lines("error").empty());
}

}  // namespace
}  // namespace wopple
