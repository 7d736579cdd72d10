// The stats book over a real store file: the 7-day window at a day's boundary with the date put
// where the test wants it, and tables that are not the game's kept aside with the progress left
// as it was.
#include <gtest/gtest.h>

#include "StatsFile.h"
#include "shared/DataStorage.h"
#include "platform/prefs/PrefStore.h"
#include "prefs/PrefsTestUtil.h"
#include "stats/Stats.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;
using std::chrono::system_clock;

namespace {

RunRecord ARun(int score, std::string cause, double seconds = 10) {
  RunRecord r;
  r.seconds = seconds;
  r.distance = score * 5.0;
  r.score = score;
  r.diamonds = 2;
  r.cause = std::move(cause);
  return r;
}

// The game's clock stands apart from the date: each record is dated by the wall clock the book
// was given, at the moment it is written.
TEST(StatsWindow, TheLastSevenDaysAreTodayAndTheSixBeforeInUtcAcrossADayBoundary) {
  TempDir dir;
  auto store = PrefStore::Open(dir / "prefs.sqlite3");
  system_clock::time_point now;
  auto book = StatsBook::Open(*store, [&] { return now; });
  ASSERT_TRUE(book->usable());
  const struct {
    system_clock::time_point at;
    int score;
    const char* cause;
  } runs[] = {
      {Utc(2026, 12, 18, 23, 59, 59), 700, "Gate"},  // the last second of the eighth day back
      {Utc(2026, 12, 19, 0, 0, 0), 40, "Gate"},      // the first second of the seventh
      {Utc(2026, 12, 24, 23, 59, 59), 90, "Pillars"},
      {Utc(2026, 12, 25, 0, 0, 0), 30, "fall"},
      {Utc(2026, 12, 25, 18, 0, 0), 60, "Gate"},
  };
  for (const auto& r : runs) {
    now = r.at;
    book->AddRun(ARun(r.score, r.cause));
  }
  now = Utc(2026, 12, 25, 23, 59, 59);
  book->AddSpent(150);
  book->AddMission();

  StatsSummary s = book->Summarise();
  EXPECT_EQ(s.days.front(), "2026-12-19");
  EXPECT_EQ(s.days.back(), "2026-12-25");
  EXPECT_EQ(s.allTime.runs, 5);
  EXPECT_EQ(s.allTime.bestScore, 700);
  EXPECT_EQ(s.allTime.scoreSum, 920);
  EXPECT_EQ(s.allTime.AverageScore(), 184);
  EXPECT_DOUBLE_EQ(s.allTime.seconds, 50);
  EXPECT_DOUBLE_EQ(s.allTime.distance, 4600);
  EXPECT_EQ(s.allTime.diamondsEarned, 10);
  EXPECT_EQ(s.lastWeek.runs, 4) << "the 18th is out, the 19th in";
  EXPECT_EQ(s.lastWeek.bestScore, 90);
  EXPECT_EQ(s.lastWeek.diamondsSpent, 150);
  EXPECT_EQ(s.lastWeek.missions, 1);
  using Deaths = std::vector<std::pair<std::string, long long>>;
  EXPECT_EQ(s.allTime.deaths, (Deaths{{"Gate", 3}, {"Pillars", 1}, {"fall", 1}}));
  EXPECT_EQ(s.lastWeek.deaths, (Deaths{{"Gate", 2}, {"Pillars", 1}, {"fall", 1}}));
  EXPECT_EQ(s.dailyBest, (std::array<long long, 7>{40, 0, 0, 0, 0, 90, 60}));

  // A second later it is the 26th: the 19th leaves the window, and today has no run yet.
  now = Utc(2026, 12, 26, 0, 0, 0);
  s = book->Summarise();
  EXPECT_EQ(s.days.front(), "2026-12-20");
  EXPECT_EQ(s.lastWeek.runs, 3);
  EXPECT_EQ(s.lastWeek.bestScore, 90);
  EXPECT_EQ(s.dailyBest, (std::array<long long, 7>{0, 0, 0, 0, 90, 60, 0}));
  EXPECT_EQ(s.allTime.runs, 5) << "all time keeps every day";
  EXPECT_EQ(Select(dir / "prefs.sqlite3", "SELECT day, event, score, cause FROM stats WHERE id = 1"),
            (Rows{{"2026-12-18", "run", "700", "Gate"}}));
}

// A stats table the game did not write: kept aside under a dated name, never dropped, fresh
// tables made, and the progress values (in their own table) exactly as they were.
struct Broken {
  const char* name;
  const char* sql;  // run on a store that holds the game's progress and one run of stats
  const char* reason;  // in the log line
};

class BrokenStats : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenStats, IsKeptAsideAndTheProgressStays) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite3";
  const auto clock = [] { return Utc(2026, 12, 25, 9, 30, 5); };
  {
    Harness::Options o;
    o.dataDir = dir.path();
    o.wallClock = clock;
    Harness h(o);
    DataStorage::StoreBestScore(321);
    DataStorage::StoreCollectedDiamonds(77);
    DataStorage::StoreCurrentMissionNumber(9);
    Stats::AddRun(ARun(321, "Gate"));
  }
  const Rows progressBefore = Select(file, "SELECT key, value FROM prefs ORDER BY key");
  ASSERT_EQ(progressBefore.size(), 9u) << "three values, each with its check and key number";
  Exec(file, GetParam().sql);
  const Rows brokenBefore = Select(file, "SELECT count(*) FROM stats");

  Harness::Options o;
  o.dataDir = dir.path();
  o.wallClock = clock;
  prefs_test::LogCapture log;
  Harness h(o);
  ASSERT_NE(Stats::Book(), nullptr);
  const auto errors = log.Lines("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("kept them aside as stats_aside_20261225_093005"), std::string::npos) << errors[0];
  EXPECT_EQ(Stats::Book()->KeptAsideAs(), "stats_aside_20261225_093005");
  EXPECT_EQ(Select(file, "SELECT key, value FROM prefs ORDER BY key"), progressBefore);
  EXPECT_EQ(DataStorage::RetrieveBestScore(), 321);
  EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), 77);
  EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 9);
  // The old table's rows are all there under its new name.
  EXPECT_EQ(Select(file, "SELECT count(*) FROM stats_aside_20261225_093005"), brokenBefore);
  // The fresh table starts empty and takes records.
  EXPECT_EQ(Stats::Summarise().allTime.runs, 0);
  Stats::AddRun(ARun(12, "Wall"));
  EXPECT_EQ(Stats::Summarise().allTime.runs, 1);
  EXPECT_EQ(Select(file, "SELECT version FROM stats_version"), (Rows{{"1"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenStats,
    ::testing::Values(
        Broken{"ForeignColumns",
               "DROP TABLE stats; CREATE TABLE stats(name TEXT, points INTEGER); INSERT INTO stats VALUES('x', 1)",
               "unexpected columns"},
        Broken{"NewerVersion", "UPDATE stats_version SET version = 2", "schema version 2"},
        Broken{"NoVersion", "DROP TABLE stats_version", "no schema version"},
        Broken{"TwoVersions", "INSERT INTO stats_version VALUES(1)", "no single schema version"},
        Broken{"RowNotADate",
               "INSERT INTO stats(day, event, seconds, distance, score, diamonds, cause) "
               "VALUES('yesterday', 'run', 1, 1, 1, 0, 'Gate')",
               "rows this game never writes"},
        Broken{"NegativeScore",
               "INSERT INTO stats(day, event, seconds, distance, score, diamonds, cause) "
               "VALUES('2026-12-24', 'run', 1, 1, -5, 0, 'Gate')",
               "rows this game never writes"}),
    [](const auto& info) { return std::string(info.param.name); });

// A name already taken by an earlier table kept aside in the same second is never overwritten.
TEST(BrokenStatsTwice, InOneSecondKeepsBothAside) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite3";
  const auto clock = [] { return Utc(2026, 12, 25, 9, 30, 5); };
  for (int i = 0; i < 2; ++i) {
    auto store = PrefStore::Open(file);
    auto book = StatsBook::Open(*store, clock);
    book->AddRun(ARun(10 + i, "Gate"));
    book.reset();
    store.reset();
    Exec(file, "UPDATE stats_version SET version = 7");
  }
  auto store = PrefStore::Open(file);
  auto book = StatsBook::Open(*store, clock);
  EXPECT_EQ(book->KeptAsideAs(), "stats_aside_20261225_093005_2");
  EXPECT_EQ(Select(file, "SELECT score FROM stats_aside_20261225_093005"), (Rows{{"10"}}));
  EXPECT_EQ(Select(file, "SELECT score FROM stats_aside_20261225_093005_2"), (Rows{{"11"}}));
}

}  // namespace
