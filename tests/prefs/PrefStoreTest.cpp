// The preference store: values, kinds, keys, persistence, folders and errors.

#include "platform/prefs/PrefStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PrefsTestUtil.h"

namespace wopple {
namespace {

using prefs_test::LogCapture;
using prefs_test::RawDb;
using prefs_test::TempDir;
namespace fs = std::filesystem;

// Keys and values chosen to break anything that builds SQL from text, or trims, folds or
// truncates it.
const std::vector<std::string> kAwkwardText = {
    "",
    "plain",
    "it's",
    "\"double\"",
    "''",
    "a;b",
    ";",
    "--",
    "-- comment",
    "/* comment */",
    "x'); DROP TABLE prefs; --",
    "\"); DELETE FROM prefs; SELECT (\"",
    "?1",
    ":name @name $name",
    "%_*[]",
    "\\ backslash \\",
    " leading and trailing spaces ",
    "tab\tnew\nline\rreturn",
    "ключ",
    "日本語のキー",
    "🎮 emoji 🎮",
    "e\xCC\x81 (e + combining acute)",
    std::string(1000, 'k'),
};

struct IntCase {
  std::string key;
  int value;
};

// Covers both ends of the int range, zero, negatives and the empty key. Keys must be unique, and
// no value may be 7, because the tests pass 7 as the default to tell a missing key from a stored
// one.
const std::vector<IntCase> kIntCases = {
    {"zero", 0},           {"one", 1},     {"minus one", -1}, {"max", INT_MAX},
    {"min", INT_MIN},      {"audio.volume", 80}, {"it's; --", 123456}, {"", -42},
};

class PrefStoreTest : public ::testing::Test {
protected:
  fs::path File() const { return dir_ / "prefs.sqlite3"; }
  // Also used for reopening, and for a second store on the same file. It expects that nothing was
  // moved aside, so a test that damages the file on purpose should call PrefStore::Open directly.
  std::unique_ptr<PrefStore> OpenStore() {
    auto store = PrefStore::Open(File());
    EXPECT_TRUE(store->MovedAsideTo().empty());
    return store;
  }

  // As a fixture member it outlives the stores in the test bodies, so the folder is removed only
  // after they are closed.
  TempDir dir_;
};

TEST_F(PrefStoreTest, IntRoundTripsAsATable) {
  auto store = OpenStore();
  for (const auto& c : kIntCases) {
    SCOPED_TRACE("key \"" + c.key + "\" value " + std::to_string(c.value));
    store->SetInt(c.key, c.value);
    EXPECT_TRUE(store->HasKey(c.key));
    EXPECT_EQ(store->GetInt(c.key, 7), c.value);
    EXPECT_EQ(store->GetInt(c.key), c.value);
  }
  // A second pass, after all the writes, catches keys that collide: the first pass reads each
  // value straight after writing it and would miss that.
  for (const auto& c : kIntCases) {  // nothing overwrote anything else
    SCOPED_TRACE("key \"" + c.key + "\"");
    EXPECT_EQ(store->GetInt(c.key, 7), c.value);
  }
}

TEST_F(PrefStoreTest, StringRoundTripsAsATable) {
  auto store = OpenStore();
  // Every awkward text as a key (holding a value unlike itself) and as a value.
  for (std::size_t i = 0; i < kAwkwardText.size(); ++i) {
    const std::string& key = kAwkwardText[i];
    // Each key holds the next text in the list, and the last one wraps round: "" holds "plain",
    // and the key of 1000 letters holds "". A store that mixed up key and value could not pass.
    const std::string& value = kAwkwardText[(i + 1) % kAwkwardText.size()];
    // Cut to 40 characters to keep the longest key out of the failure messages.
    SCOPED_TRACE("key #" + std::to_string(i) + " \"" + key.substr(0, 40) + "\"");
    store->SetString(key, value);
    EXPECT_TRUE(store->HasKey(key));
    EXPECT_EQ(store->GetString(key, "default"), value);
  }
  for (std::size_t i = 0; i < kAwkwardText.size(); ++i) {
    SCOPED_TRACE("key #" + std::to_string(i));
    EXPECT_EQ(store->GetString(kAwkwardText[i], "default"), kAwkwardText[(i + 1) % kAwkwardText.size()]);
  }
  // The injection attempts were stored as data: the table holds exactly these keys.
  store.reset();
  RawDb raw(File());
  // The count matches only if no two keys were trimmed, folded or truncated into one, and no extra
  // row appeared.
  EXPECT_EQ(raw.One("SELECT count(*) FROM prefs"), std::to_string(kAwkwardText.size()));
  EXPECT_EQ(raw.One("PRAGMA integrity_check"), "ok");
}

TEST_F(PrefStoreTest, BigValueRoundTrips) {
  auto store = OpenStore();
  std::string big(4 << 20, 'x');
  // Puts a varying letter at every 4093rd byte, for instance 'l' at offset 4093 (4093 % 26 is 11).
  // The step is slightly less than 4096, so the marks drift against page boundaries and a lost or
  // swapped chunk would show.
  for (std::size_t i = 0; i < big.size(); i += 4093) big[i] = static_cast<char>('a' + i % 26);
  store->SetString("big", big);
  EXPECT_EQ(store->GetString("big"), big);
  store.reset();
  EXPECT_EQ(OpenStore()->GetString("big"), big);
}

TEST_F(PrefStoreTest, EmptyStringIsAValueNotAbsence) {
  auto store = OpenStore();
  store->SetString("empty", "");
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "default"), "");
  // A default string_view has a null data pointer. SQLite binds a null text pointer as NULL, so
  // this checks that the value still arrives as an empty string.
  store->SetString("null view", std::string_view());
  EXPECT_TRUE(store->HasKey("null view"));
  EXPECT_EQ(store->GetString("null view", "default"), "");
  // Written through a null view and read back as "", so both forms must name the same key.
  store->SetInt(std::string_view(), 5);  // the empty key is a key like any other
  EXPECT_EQ(store->GetInt(""), 5);
}

TEST_F(PrefStoreTest, DefaultsForMissingKeysAsATable) {
  auto store = OpenStore();
  // Gives the table one row that none of the texts below matches, so the lookups miss in a store
  // that is not empty.
  store->SetInt("present", 1);
  for (const std::string& key : kAwkwardText) {
    SCOPED_TRACE("key \"" + key.substr(0, 40) + "\"");
    EXPECT_FALSE(store->HasKey(key));
    EXPECT_EQ(store->GetInt(key), 0);
    EXPECT_EQ(store->GetInt(key, -9), -9);
    // The extreme value must come back like any other default, which rules out using it as an
    // internal mark for "missing".
    EXPECT_EQ(store->GetInt(key, INT_MIN), INT_MIN);
    EXPECT_EQ(store->GetString(key), "");
    EXPECT_EQ(store->GetString(key, "fallback; --'"), "fallback; --'");
  }
}

TEST_F(PrefStoreTest, KeysAreExact) {
  auto store = OpenStore();
  store->SetInt("key", 1);
  store->SetInt("Key", 2);
  store->SetInt("key ", 3);
  store->SetInt(" key", 4);
  store->SetInt("ke", 5);
  EXPECT_EQ(store->GetInt("key"), 1);
  EXPECT_EQ(store->GetInt("Key"), 2);
  EXPECT_EQ(store->GetInt("key "), 3);
  EXPECT_EQ(store->GetInt(" key"), 4);
  EXPECT_EQ(store->GetInt("ke"), 5);
  // "KEY" would be found by a comparison that ignores case, and "k%" by one that uses LIKE.
  EXPECT_FALSE(store->HasKey("KEY"));
  EXPECT_FALSE(store->HasKey("k%"));
  // A view into a longer buffer: only its own characters are the key.
  const std::string buffer = "keyboard";
  // The three characters are followed by "board", not by a terminator. Code that took the view's
  // data as a C string would look up "keyboard" and return the default 0 instead of 1.
  EXPECT_EQ(store->GetInt(std::string_view(buffer).substr(0, 3)), 1);
}

TEST_F(PrefStoreTest, SettingOneKindReplacesTheOther) {
  auto store = OpenStore();
  store->SetInt("k", 5);
  store->SetString("k", "five");
  EXPECT_EQ(store->GetString("k", "d"), "five");
  // A value of the other kind reads as the caller's default, with no conversion and no error,
  // while HasKey ignores the kind.
  EXPECT_EQ(store->GetInt("k", -7), -7);  // holds a string now
  EXPECT_TRUE(store->HasKey("k"));

  store->SetInt("k", 6);
  EXPECT_EQ(store->GetInt("k", -7), 6);
  EXPECT_EQ(store->GetString("k", "d"), "d");  // holds an int now

  // A string that looks like a number is still a string, and an int is not a string.
  store->SetString("digits", "42");
  // SQLite would readily convert the text "42" to a number, so the kind has to be checked before
  // the value is read.
  EXPECT_EQ(store->GetInt("digits", -1), -1);
  EXPECT_EQ(store->GetString("digits"), "42");
  store->SetInt("number", 42);
  EXPECT_EQ(store->GetString("number", "none"), "none");

  store.reset();  // the kinds survive a reopen
  // The reset above has to come first: in a plain assignment OpenStore would run while the old
  // store was still open, and the test would not show that the values survive a close.
  store = OpenStore();
  EXPECT_EQ(store->GetInt("k", -7), 6);
  EXPECT_EQ(store->GetString("k", "d"), "d");
  EXPECT_EQ(store->GetInt("digits", -1), -1);
  EXPECT_EQ(store->GetString("digits"), "42");
}

TEST_F(PrefStoreTest, OverwriteKeepsTheLastValue) {
  auto store = OpenStore();
  // The writes all go to one key, so the last one, 99, must replace the earlier rows and not sit
  // beside them.
  for (int i = 0; i < 100; ++i) store->SetInt("n", i);
  EXPECT_EQ(store->GetInt("n"), 99);
  store->SetString("s", "first");
  store->SetString("s", "second");
  EXPECT_EQ(store->GetString("s"), "second");
}

TEST_F(PrefStoreTest, DeleteKey) {
  auto store = OpenStore();
  store->SetInt("i", 1);
  store->SetString("s", "x");
  store->SetInt("keep", 2);

  store->DeleteKey("i");
  store->DeleteKey("s");
  EXPECT_FALSE(store->HasKey("i"));
  EXPECT_FALSE(store->HasKey("s"));
  EXPECT_EQ(store->GetInt("i", -1), -1);
  EXPECT_EQ(store->GetString("s", "gone"), "gone");
  EXPECT_EQ(store->GetInt("keep"), 2);

  store->DeleteKey("never there");  // deleting a missing key is fine
  store->DeleteKey("i");            // and so is deleting twice
  // Deleting takes a key from the caller as well, so it gets its own injection attempt; "keep"
  // shows that the table survived.
  store->DeleteKey("x'); DROP TABLE prefs; --");
  EXPECT_EQ(store->GetInt("keep"), 2);

  store->SetString("i", "back");  // a deleted key can be set again, as either kind
  EXPECT_EQ(store->GetString("i"), "back");

  store.reset();
  store = OpenStore();
  EXPECT_FALSE(store->HasKey("s"));
  EXPECT_EQ(store->GetString("i"), "back");
  EXPECT_EQ(store->GetInt("keep"), 2);
}

TEST_F(PrefStoreTest, ReopenPersistsEverything) {
  {
    auto store = OpenStore();
    // The prefixes keep the two tables apart. Both contain the empty key, so without them the
    // string loop would overwrite an int.
    for (const auto& c : kIntCases) store->SetInt("int:" + c.key, c.value);
    for (const std::string& text : kAwkwardText) store->SetString("str:" + text, text);
    store->SetInt("deleted", 1);
    // A deletion has to last through the reopen just as a write does.
    store->DeleteKey("deleted");
  }
  auto store = OpenStore();
  EXPECT_EQ(store->File(), File());
  for (const auto& c : kIntCases) EXPECT_EQ(store->GetInt("int:" + c.key, 7), c.value) << c.key;
  for (const std::string& text : kAwkwardText) EXPECT_EQ(store->GetString("str:" + text, "?"), text) << text;
  EXPECT_FALSE(store->HasKey("deleted"));
}

TEST_F(PrefStoreTest, FlushKeepsValuesAndIsCheapWhenIdle) {
  auto store = OpenStore();
  // Flush must be harmless at any point: before the first write, twice in a row, and after a mix
  // of writes and deletions.
  store->Flush();  // nothing written yet
  store->SetInt("a", 1);
  store->Flush();
  store->Flush();  // nothing new
  store->SetString("b", "two");
  store->DeleteKey("a");
  store->Flush();
  EXPECT_FALSE(store->HasKey("a"));
  store.reset();
  EXPECT_EQ(OpenStore()->GetString("b"), "two");
}

TEST_F(PrefStoreTest, UsesWalAndTheExpectedFile) {
  auto store = OpenStore();
  store->SetInt("x", 1);
  EXPECT_EQ(store->File(), File());
  EXPECT_TRUE(fs::is_regular_file(File()));
  // An independent connection, opened while the store is still open and has not been flushed, so
  // it can see only what SetInt has already committed.
  RawDb raw(File());
  // WAL mode is recorded in the database file, so another connection reports it too.
  EXPECT_EQ(raw.One("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'x'"), "1");  // committed, visible to others
}

TEST_F(PrefStoreTest, TwoStoresOnOneFileSeeEachOthersWrites) {
  auto a = OpenStore();
  auto b = OpenStore();
  a->SetInt("shared", 1);
  // Each store must read the other's latest commit, so a store cannot answer from values it
  // remembered earlier.
  EXPECT_EQ(b->GetInt("shared"), 1);
  b->SetString("shared", "from b");
  EXPECT_EQ(a->GetString("shared"), "from b");
  // The change of kind made through b reaches a as well, so the int it wrote itself is gone.
  EXPECT_EQ(a->GetInt("shared", -1), -1);
}

TEST_F(PrefStoreTest, CreatesMissingFolders) {
  const fs::path file = dir_ / "a" / "b" / "c" / "prefs.sqlite3";
  auto store = PrefStore::Open(file);
  store->SetInt("x", 3);
  EXPECT_TRUE(fs::is_regular_file(file));
  store.reset();
  EXPECT_EQ(PrefStore::Open(file)->GetInt("x"), 3);
}

TEST_F(PrefStoreTest, AnEmptyFileBecomesAStoreWithoutBeingMovedAside) {
  // SQLite takes a file of zero length for a new, empty database, so there is nothing in it worth
  // setting aside.
  prefs_test::WriteBytes(File(), "");
  LogCapture log;
  auto store = OpenStore();
  store->SetInt("x", 1);
  EXPECT_EQ(store->GetInt("x"), 1);
  EXPECT_TRUE(log.Lines("error").empty());
}

// A write refused inside a batch (here by a trigger someone put into the file) undoes the batch's
// earlier writes and skips its later ones, in one log line; the store goes on working after it.
TEST_F(PrefStoreTest, AFailedWriteUndoesItsWholeBatch) {
  // Creates the prefs table, which must exist before a trigger can be attached to it. The store is
  // closed again at the end of the statement.
  OpenStore()->SetInt("a", 1);
  prefs_test::RawDb(File()).Exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' BEGIN SELECT RAISE(ABORT, 'no'); END");
  // OpenStore expects no move, so this also shows that an added trigger does not make the file a
  // bad store.
  auto store = OpenStore();
  LogCapture log;
  {
    // The batch lasts until the end of this block; its outcome is settled when the object is
    // destroyed.
    const PrefStore::Batch batch(*store);
    store->SetInt("a", 2);
    {
      // The inner batch belongs to the outer one. Its failure must undo the earlier write of "a",
      // and its end must not let the later write of "b" through.
      const PrefStore::Batch nested(*store);
      store->SetInt("refused", 3);
    }
    store->SetString("b", "after the failure");
  }
  // Back to the value from before the batch, 1 and not 2.
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_FALSE(store->HasKey("refused"));
  EXPECT_FALSE(store->HasKey("b"));
  const auto errors = log.Lines("error");
  // One line comes from the refused SetInt and one from the batch as a whole. The skipped write of
  // "b" adds none.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("SetInt(\"refused\") failed"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("a group of writes was not stored"), std::string::npos) << errors[1];
  {
    // A failed batch must leave no transaction open and no failure mark behind, or these writes
    // would be lost too.
    const PrefStore::Batch batch(*store);
    store->SetInt("a", 4);
    store->SetString("b", "next batch");
  }
  store.reset();
  store = OpenStore();
  EXPECT_EQ(store->GetInt("a"), 4);
  EXPECT_EQ(store->GetString("b"), "next batch");
}

TEST_F(PrefStoreTest, FolderThatCannotBeCreatedThrows) {
  // A regular file where a folder should be: fails even for root.
  prefs_test::WriteBytes(dir_ / "blocker", "I am a file");
  const fs::path file = dir_ / "blocker" / "sub" / "prefs.sqlite3";
  try {
    PrefStore::Open(file);
    FAIL() << "expected PrefStoreError";
  } catch (const PrefStoreError& e) {
    // The message must name the folder that could not be made, so that a player's report shows
    // where the problem is.
    EXPECT_NE(std::string(e.what()).find((dir_ / "blocker" / "sub").string()), std::string::npos) << e.what();
  }
  EXPECT_EQ(prefs_test::ReadBytes(dir_ / "blocker"), "I am a file");
}

TEST_F(PrefStoreTest, AFolderInPlaceOfTheFileThrows) {
  fs::create_directories(File());
  // A folder is not a damaged store: it must be refused with an error and not renamed out of the
  // way, as the next check confirms.
  EXPECT_THROW(PrefStore::Open(File()), PrefStoreError);
  EXPECT_TRUE(fs::is_directory(File()));
}

// Gives a chmod'ed folder back its owner permissions (so it can be inspected and removed).
struct RestorePermissions {
  fs::path folder;
  ~RestorePermissions() {
    // The overload with an error code does not throw for a failed change, which matters in a
    // destructor.
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, ec);
  }
};

TEST_F(PrefStoreTest, UnwritableFolderThrowsAClearError) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root: chmod does not stop root from writing";
  const fs::path folder = dir_ / "locked";
  fs::create_directories(folder);
  // Read and execute still allow listing the folder and looking up names in it, but no file can be
  // created there.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  // Destroyed before the fixture's dir_, so the folder is writable again by the time the temporary
  // tree is removed.
  RestorePermissions restore{folder};
  const fs::path file = folder / "prefs.sqlite3";
  try {
    PrefStore::Open(file);
    FAIL() << "expected PrefStoreError";
  } catch (const PrefStoreError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    // The first letter is left out so that both "Permission denied" and "permission denied" match.
    EXPECT_NE(message.find("ermission denied"), std::string::npos) << message;
  }
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(PrefStoreTest, DamagedFileInUnwritableFolderIsLeftAloneAndThrows) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root: chmod does not stop root from writing";
  const fs::path folder = dir_ / "locked";
  fs::create_directories(folder);
  const fs::path file = folder / "prefs.sqlite3";
  const std::string garbage = prefs_test::RandomBytes(8192, 1);
  // The garbage has to be written before the folder is locked.
  prefs_test::WriteBytes(file, garbage);
  {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    RestorePermissions restore{folder};
    // Setting a file aside means renaming it, which needs write permission on the folder. When
    // that is refused, Open must throw and not start a fresh store over the old data.
    EXPECT_THROW(PrefStore::Open(file), PrefStoreError);
  }
  EXPECT_EQ(prefs_test::ReadBytes(file), garbage);  // never overwritten
  // Counts the folder's entries. Exactly one means that no log, journal or half-made aside copy
  // was left next to the file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Sets or unsets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
  // The old value is copied before the change, because setenv may invalidate the pointer that
  // getenv returned. A null value unsets the variable, while "" sets it to an empty string; the
  // tests below need both.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  // Empty optional means the variable was not set at all, which the destructor restores by
  // unsetting it. A variable that was set to "" is put back as "".
  std::optional<std::string> old_;
};

TEST(DefaultDataDirTest, PrefersXdgDataHome) {
  ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
  // HOME is set as well, so the result shows which of the two wins.
  ScopedEnv home("HOME", "/home/player");
  EXPECT_EQ(DefaultDataDir(), fs::path("/data/xdg/wopple"));
}

TEST(DefaultDataDirTest, FallsBackToHome) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/player/.local/share/wopple"));
  }
  {
    // Set but empty must count the same as unset; otherwise the result would be a path without a
    // base folder.
    ScopedEnv xdg("XDG_DATA_HOME", "");
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/player/.local/share/wopple"));
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");  // invalid per the XDG spec: ignored
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/player/.local/share/wopple"));
  }
}

TEST(DefaultDataDirTest, WithoutEnvironmentUsesTheAccountsHome) {
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv home("HOME", nullptr);
  const fs::path dir = DefaultDataDir();  // from the password database
  // The account's home differs from machine to machine, so only the shape of the path is checked.
  EXPECT_TRUE(dir.is_absolute()) << dir;
  EXPECT_EQ(dir.filename(), "wopple");
}

}  // namespace
}  // namespace wopple
