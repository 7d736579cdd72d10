// Runs played by the autopilot through the whole game (the shipped content, a real store file in
// a temporary folder): what the stats table holds after them, after a restart over the same
// file, and after the process is killed right after the results.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <map>

#include <gtest/gtest.h>

#include "KillingVfs.h"
#include "StatsFile.h"
#include "app/autopilot/Autopilot.h"
#include "core/GameController.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "shared/MissionManager.h"
#include "stats/Stats.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;
namespace fs = std::filesystem;

namespace {

const auto kChristmas = [] { return Utc(2026, 12, 25, 15, 0, 0); };

Harness::Options Game(const fs::path& dataDir) {
  Harness::Options o;
  o.seed = 3;
  o.scene = "Loading";
  o.dataDir = dataDir;
  o.wallClock = kChristmas;
  return o;
}

bool Shown(Harness& h, const char* path) {
  GameObject* o = h.Find(path);
  return o && o->activeInHierarchy();
}

// The autopilot's name for what ended a run ("Segment5/Pillars", "GamePlay/StartTrack/Block",
// "unknown" when nothing was near: a fall) as the stats count it.
std::string Kind(const std::string& cause) {
  if (cause == "unknown") return "fall";
  return cause.substr(cause.rfind('/') + 1);
}

TEST(StatsRuns, AutopilotRunsFillTheTableWithTheirFiguresAndARestartKeepsThem) {
  TempDir dir;
  StatsSummary before;
  {
    Harness h(Game(dir.path()));
    // It lets go of each run after ten seconds, so runs end soon.
    Autopilot autopilot(h.world(), Autopilot::Settings{10});
    constexpr int kRuns = 3;
    for (int i = 0; i < 10 * 60 * 60 && Stats::Summarise().allTime.runs < kRuns; ++i) {
      autopilot.Act();
      h.Step();
    }
    ASSERT_EQ(Stats::Summarise().allTime.runs, kRuns);
    ASSERT_EQ(autopilot.scores().size(), static_cast<size_t>(kRuns));

    const Rows rows = Select(dir / "prefs.sqlite3",
                             "SELECT day, seconds, distance, score, diamonds, cause FROM stats WHERE event = 'run' ORDER BY id");
    ASSERT_EQ(rows.size(), static_cast<size_t>(kRuns));
    std::map<std::string, int> causes;
    long long earned = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE("run " + std::to_string(i + 1));
      EXPECT_EQ(rows[i][0], "2026-12-25") << "dated by the wall clock given, in UTC";
      // The ball starts rolling a frame after the run does, which the autopilot counts.
      EXPECT_NEAR(std::stod(rows[i][1]), autopilot.runSeconds()[i], 2.0 / 60);
      EXPECT_GT(std::stod(rows[i][1]), 5);
      EXPECT_EQ(std::stoi(rows[i][3]), autopilot.scores()[i]);
      EXPECT_EQ(ScoreOfDistance(std::stof(rows[i][2])), autopilot.scores()[i]);
      earned += std::stoll(rows[i][4]);
      ++causes[rows[i][5]];
    }
    std::map<std::string, int> seen;
    for (const auto& [cause, n] : autopilot.deathsByObstacle()) seen[Kind(cause)] += n;
    EXPECT_EQ(causes, seen);

    // Every diamond of the balance was earned on a run or paid by a mission, and none spent.
    const StatsSummary s = Stats::Summarise();
    const int missionsDone = DataStorage::RetrieveCurrentMissionNumber() - 1;
    EXPECT_EQ(s.allTime.missions, missionsDone);
    long long rewards = 0;
    for (int m = 0; m < missionsDone; ++m) rewards += GameConstants::MISSION_REWARD_DIAMONDS[static_cast<size_t>(m)];
    EXPECT_EQ(s.allTime.diamondsEarned, earned);
    EXPECT_EQ(earned + rewards, DataStorage::RetrieveCollectedDiamonds());
    EXPECT_EQ(s.allTime.bestScore, DataStorage::RetrieveBestScore());
    EXPECT_EQ(s.lastWeek.runs, kRuns);
    EXPECT_EQ(s.dailyBest.back(), DataStorage::RetrieveBestScore());
    before = s;
  }
  // A restart over the same file finds every figure as it was.
  Harness h(Game(dir.path()));
  const StatsSummary after = Stats::Summarise();
  EXPECT_EQ(after.allTime.runs, before.allTime.runs);
  EXPECT_EQ(after.allTime.scoreSum, before.allTime.scoreSum);
  EXPECT_DOUBLE_EQ(after.allTime.seconds, before.allTime.seconds);
  EXPECT_DOUBLE_EQ(after.allTime.distance, before.allTime.distance);
  EXPECT_EQ(after.allTime.deaths, before.allTime.deaths);
  EXPECT_EQ(after.allTime.missions, before.allTime.missions);
  EXPECT_EQ(after.dailyBest, before.dailyBest);
}

// One run from the start of the game to the frame that opens its results panel (the autopilot
// lets go after three seconds). The store's writes are counted from the first frame, and the
// process dies before write `killAt` (0: never). Gives the score, the writes before that frame
// and the writes after it.
struct ToResults {
  int score = 0;
  long writesBefore = 0;
  long writesAfter = 0;
};
ToResults PlayToResults(const fs::path& dataDir, long killAt) {
  Harness h(Game(dataDir));
  Autopilot autopilot(h.world(), Autopilot::Settings{3});
  KillingVfs::Arm(killAt);
  ToResults r;
  for (int i = 0; i < 2 * 60 * 60 && !Shown(h, "Canvas/GameOverPanel"); ++i) {
    r.writesBefore = KillingVfs::Writes();
    autopilot.Act();
    h.Step();
  }
  r.writesAfter = KillingVfs::Writes();
  r.score = autopilot.scores().empty() ? -1 : autopilot.scores().back();
  return r;
}

// What the next start finds in the file: the runs in the stats and the best score stored.
std::pair<long long, int> NextStartFinds(const fs::path& dataDir) {
  Harness h(Game(dataDir));
  return {Stats::Summarise().allTime.runs, DataStorage::RetrieveBestScore()};
}

TEST(StatsKill, AKillRightAfterTheResultsLosesNothingAndAKillDuringThemKeepsTheRunAndTheBestTogether) {
  KillingVfs::Install();
  TempDir dir;

  // Killed by SIGKILL in the very frame the results panel opened, with nothing closed.
  const fs::path killed = dir / "killed";
  const int status = InChild([&] {
    const ToResults r = PlayToResults(killed, 0);
    std::ofstream(dir / "score.txt") << r.score << ' ' << r.writesBefore << ' ' << r.writesAfter << '\n';
    ::kill(::getpid(), SIGKILL);
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  int score = -1;
  long writesBefore = 0, writesAfter = 0;
  std::ifstream(dir / "score.txt") >> score >> writesBefore >> writesAfter;
  ASSERT_GT(score, 0);
  ASSERT_GT(writesAfter, writesBefore) << "the results frame wrote the store";
  EXPECT_EQ(NextStartFinds(killed), std::make_pair(1LL, score));
  const Rows row = Select(killed / "prefs.sqlite3", "SELECT score, cause != '' FROM stats WHERE event = 'run'");
  EXPECT_EQ(row, (Rows{{std::to_string(score), "1"}}));

  // Killed before each write of that frame in turn: the run's record and the new best are there
  // together or not at all.
  int kept = 0;
  for (long killAt = writesBefore + 1; killAt <= writesAfter; ++killAt) {
    SCOPED_TRACE("killed before write " + std::to_string(killAt));
    const fs::path data = dir / ("kill-" + std::to_string(killAt));
    const int s = InChild([&] { PlayToResults(data, killAt); });
    ASSERT_TRUE(WIFSIGNALED(s) && WTERMSIG(s) == SIGKILL) << "status " << s;
    const auto [runs, best] = NextStartFinds(data);
    EXPECT_TRUE((runs == 0 && best == 0) || (runs == 1 && best == score)) << runs << " runs, best " << best;
    kept += runs == 1;
  }
  EXPECT_LT(kept, writesAfter - writesBefore) << "some kill came before the moment's commit";
  std::cout << "results frame writes tried: " << writesAfter - writesBefore << "\n";
}

}  // namespace
