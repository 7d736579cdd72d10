// The desktop games service's file: best score per player with its time, across restarts; the
// top ten and a player's own rank; the signed-in flag; a broken file kept aside.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sqlite3.h>

#include "platform/games/LeaderboardFile.h"
#include "platform/prefs/DatabaseFile.h"
#include "platform/prefs/PrefStore.h"
#include "services/ServicesTesting.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

namespace fs = std::filesystem;

// The file accepts any text as a board id, as "another board" and the quoted id further down show,
// so the form of this one has no bearing on the results.
const std::string kBoard = "CgkIwoppleEAIQAQ01";

// Binary mode keeps line endings untouched, which the byte for byte comparison of a broken file
// needs. A file that can't be opened gives an empty string.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "<rank> <player> <score> <time>"
std::string GamesRow(const LeaderboardEntry& e) {
  return std::to_string(e.rank) + " " + e.player + " " + std::to_string(e.score) + " " + std::to_string(e.time);
}

// Each test gets its own folder, and no file is in it until the test opens or makes one. Opening
// File() again after the earlier object is gone stands for a restart.
class LeaderboardFileTest : public ::testing::Test {
 protected:
  fs::path File() const { return dir.path() / "games.sqlite3"; }
  TempDir dir;
};

// Alice's 80 is lower and her second 100 only equal, so 100 stays with time 1000 and not 1004.
// Bob's 120 beats his 50 and brings its own time, 1003. Carol's 0 is a real entry, not a missing
// one. Report returns true even when the kept score does not change.
TEST_F(LeaderboardFileTest, EachPlayerKeepsTheBestScoreAndItsTimeAcrossRestarts) {
  struct Report {
    const char* player;
    int64_t score;
    int64_t time;
  };
  // Lower and equal scores leave the kept best (and its time) alone.
  const Report reports[] = {{"alice", 100, 1000}, {"bob", 50, 1001}, {"alice", 80, 1002},
                            {"bob", 120, 1003},   {"alice", 100, 1004}, {"carol", 0, 1005}};
  for (const Report& r : reports) {
    // The object ends with each round of the loop, so the next report has only what is on disk to
    // compare with.
    auto file = LeaderboardFile::Open(File());  // every report after a restart
    EXPECT_TRUE(file->Report(kBoard, r.player, r.score, r.time));
  }
  auto file = LeaderboardFile::Open(File());
  EXPECT_TRUE(file->movedAsideTo().empty());
  const auto top = file->Top(kBoard, 10);
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(GamesRow(top[0]), "1 bob 120 1003");
  EXPECT_EQ(GamesRow(top[1]), "2 alice 100 1000");
  EXPECT_EQ(GamesRow(top[2]), "3 carol 0 1005");
  EXPECT_TRUE(file->Top("another board", 10).empty()) << "leaderboards do not mix";
  EXPECT_TRUE(file->Report("another board", "alice", 7, 1006));
  EXPECT_EQ(file->EntryOf(kBoard, "alice")->score, 100);
  EXPECT_EQ(file->EntryOf("another board", "alice")->score, 7);
}

TEST_F(LeaderboardFileTest, TheTopTenAndTheOwnRankOfAPlayerBelowIt) {
  auto file = LeaderboardFile::Open(File());
  // Twelve players: p0 best; p4 and p5 share 300, p5 reached it first.
  const int64_t scores[] = {900, 800, 700, 600, 300, 300, 250, 200, 150, 100, 50, 10};
  // P5 gets time 10 and p4 gets 104, so the earlier p5 is listed first among the two scores of
  // 300. A rank is one more than the number of higher scores: four are above 300, so both are 5,
  // and six are above 250, so p6 is 7 and rank 6 is not used.
  for (int i = 0; i < 12; ++i)
    file->Report(kBoard, "p" + std::to_string(i), scores[i], i == 5 ? 10 : 100 + i);
  const auto top = file->Top(kBoard, 10);
  ASSERT_EQ(top.size(), 10u);
  EXPECT_EQ(GamesRow(top[0]), "1 p0 900 100");
  EXPECT_EQ(GamesRow(top[4]), "5 p5 300 10");
  EXPECT_EQ(GamesRow(top[5]), "5 p4 300 104") << "equal scores share a rank";
  EXPECT_EQ(GamesRow(top[6]), "7 p6 250 106");
  EXPECT_EQ(GamesRow(top[9]), "10 p9 100 109");
  // The rank counts the whole board, not just the ten rows that Top returns.
  EXPECT_EQ(file->EntryOf(kBoard, "p11")->rank, 12);
  EXPECT_EQ(file->EntryOf(kBoard, "p4")->rank, 5);
  // An unknown player gives an empty optional, so a caller has to check it before reading a score.
  EXPECT_FALSE(file->EntryOf(kBoard, "nobody").has_value());
}

TEST_F(LeaderboardFileTest, PlayerNamesAndIdsAreKeptAsGivenNeverRunAsSql) {
  const std::string names[] = {"x'); DROP TABLE scores; --", "O'Brien \"the\" ball", "名前", ""};
  {
    // The block closes the file before it is opened again below, so the checks read what was
    // stored and not what was in memory.
    auto file = LeaderboardFile::Open(File());
    // Scores rise from 10 to 13 in the order of the names, so Top returns them reversed: the empty
    // name, which is a player like the others, comes first with 13.
    int64_t score = 10;
    for (const auto& name : names) EXPECT_TRUE(file->Report(kBoard, name, score++, 1));
    EXPECT_TRUE(file->Report("'; DELETE FROM players; --", "alice", 5, 1));
    EXPECT_TRUE(file->SetSignedIn("x' OR '1'='1", true));
  }
  auto file = LeaderboardFile::Open(File());
  EXPECT_TRUE(file->movedAsideTo().empty());
  const auto top = file->Top(kBoard, 10);
  ASSERT_EQ(top.size(), 4u);
  EXPECT_EQ(top[0].player, "");
  EXPECT_EQ(top[1].player, "名前");
  EXPECT_EQ(top[2].player, "O'Brien \"the\" ball");
  EXPECT_EQ(top[3].player, "x'); DROP TABLE scores; --");
  EXPECT_EQ(file->EntryOf("'; DELETE FROM players; --", "alice")->score, 5);
  EXPECT_TRUE(file->IsSignedIn("x' OR '1'='1"));
  // Alice has a score on a board but was never signed in; the two are stored independently.
  EXPECT_FALSE(file->IsSignedIn("alice"));
}

TEST_F(LeaderboardFileTest, TheSignedInFlagOfEachPlayerSurvivesARestart) {
  {
    auto file = LeaderboardFile::Open(File());
    EXPECT_FALSE(file->IsSignedIn("alice"));
    EXPECT_TRUE(file->SetSignedIn("alice", true));
    EXPECT_TRUE(file->SetSignedIn("bob", true));
    // The last value set wins, so bob is signed out after the restart although he was signed in
    // before.
    EXPECT_TRUE(file->SetSignedIn("bob", false));
  }
  auto file = LeaderboardFile::Open(File());
  EXPECT_TRUE(file->IsSignedIn("alice"));
  EXPECT_FALSE(file->IsSignedIn("bob"));
}

// One way to spoil the file. The make function writes it at the given path, and reason must appear
// in the log line that Open writes about it.
struct BrokenFile {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* reason;  // part of the log line
};

class BrokenLeaderboardFileTest : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenLeaderboardFileTest, IsReportedInOneLineKeptAsideAndAFreshOneStarts) {
  TempDir dir;
  const fs::path file = dir.path() / "games.sqlite3";
  GetParam().make(file);
  // Taken before Open, because Open moves the file away and starts a new one under the same name.
  const std::string before = Bytes(file);
  // Starts after make has run, so lines logged while preparing the file are not counted as errors.
  LogLines logs;
  auto board = LeaderboardFile::Open(file);

  const fs::path aside = board->movedAsideTo();
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(aside.parent_path(), file.parent_path());
  EXPECT_EQ(aside.filename().string().rfind("games.sqlite3.corrupt-", 0), 0u) << aside;
  EXPECT_EQ(Bytes(aside), before) << "every byte of the broken file is kept";
  std::vector<std::string> errors;
  // The name of the kept copy begins with the same path followed by ".corrupt-". The space after
  // the path picks the lines that name the original file itself.
  for (const auto& line : logs.All())
    if (line.find(file.string() + " ") != std::string::npos) errors.push_back(line);
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(logs.All());
  EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];

  EXPECT_TRUE(board->Top(kBoard, 10).empty());
  EXPECT_TRUE(board->Report(kBoard, "alice", 5, 1));
  // Closes the fresh file, so that reopening it proves it is valid on disk and is not moved aside
  // in its turn.
  board.reset();
  auto reopened = LeaderboardFile::Open(file);
  EXPECT_TRUE(reopened->movedAsideTo().empty());
  EXPECT_EQ(reopened->EntryOf(kBoard, "alice")->score, 5);
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLeaderboardFileTest,
    ::testing::Values(
        BrokenFile{"NotADatabase", [](const fs::path& f) { WriteText(f, "these are not the scores you want\n"); },
                   "not a database"},
        BrokenFile{"TruncatedDatabase",
                   [](const fs::path& f) {
                     { auto b = LeaderboardFile::Open(f); b->Report(kBoard, "alice", 9, 1); }
                     const std::string bytes = Bytes(f);
                     // The first 100 bytes are the SQLite header, so the file still looks like a
                     // database while all that follows is filler. That leads to "damaged" and not
                     // to "not a database".
                     WriteText(f, bytes.substr(0, 100) + std::string(bytes.size() > 100 ? 4000 : 0, '\x5a'));
                   },
                   "damaged"},
        BrokenFile{"APreferenceStore", [](const fs::path& f) { PrefStore::Open(f)->SetInt("best", 3); },
                   "another program"},
        BrokenFile{"SomeoneElsesDatabase",
                   [](const fs::path& f) {
                     // Written with plain SQLite calls, this is a healthy database that merely has
                     // a foreign table. It must be closed before the test reads its bytes.
                     sqlite3* db = nullptr;
                     sqlite3_open(f.c_str(), &db);
                     sqlite3_exec(db, "CREATE TABLE notes(text)", nullptr, nullptr, nullptr);
                     sqlite3_close(db);
                   },
                   "not a wopple leaderboard"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a broken file, a folder is not moved aside: Open throws, and the message names the
// leaderboard and its path. FAIL is reached only if nothing was thrown.
TEST(LeaderboardFileErrorTest, AFolderInThePlaceOfTheFileIsAClearErrorAndIsLeftAlone) {
  TempDir dir;
  fs::create_directories(dir.path() / "games.sqlite3");
  try {
    LeaderboardFile::Open(dir.path() / "games.sqlite3");
    FAIL() << "opened a folder";
  } catch (const DatabaseFileError& e) {
    EXPECT_NE(std::string(e.what()).find("leaderboard " + (dir.path() / "games.sqlite3").string()), std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(fs::is_directory(dir.path() / "games.sqlite3"));
}

}  // namespace
