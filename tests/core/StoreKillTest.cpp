// The game killed at each write of its progress store in turn, through a whole run: whatever the
// instant, the next start reads the progress of before a moment or after it, never a mix and
// never a default. Each kill is a real SIGKILL of a child process, sent by the store's file layer
// just before the chosen write reaches the file (KillingVfs). The files change only at those
// writes, so killing before each of them in turn leaves every state of the files that a kill at
// any instant can leave.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KillingVfs.h"
#include "app/GameRuntime.h"
#include "shared/DataStorage.h"
#include "core/GameController.h"
#include "core/ScreenController.h"
#include "shared/StoreSecrets.h"
#include "shared/MissionManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Colliders.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/UIRect.h"
#include "testing/Frames.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;
namespace fs = std::filesystem;

namespace {

// What the store holds, as the game reads it.
struct Progress {
  int best, balance, mission, selected, sound, light, ball0, ball1, ball5;
  bool operator==(const Progress&) const = default;
};

Progress ReadProgress() {
  return {DataStorage::RetrieveBestScore(),       DataStorage::RetrieveCollectedDiamonds(),
          DataStorage::RetrieveCurrentMissionNumber(), DataStorage::RetrieveSelectedBallIndex(),
          DataStorage::RetrieveEnableSound(),     DataStorage::RetrieveEnableLightMode(),
          DataStorage::RetrieveBallPurchased(0),  DataStorage::RetrieveBallPurchased(1),
          DataStorage::RetrieveBallPurchased(5)};
}

std::string Text(const Progress& p) {
  std::ostringstream out;
  out << p.best << ' ' << p.balance << ' ' << p.mission << ' ' << p.selected << ' ' << p.sound << ' ' << p.light
      << ' ' << p.ball0 << ' ' << p.ball1 << ' ' << p.ball5;
  return out.str();
}

Progress FromText(const std::string& line) {
  std::istringstream in(line);
  Progress p{};
  in >> p.best >> p.balance >> p.mission >> p.selected >> p.sound >> p.light >> p.ball0 >> p.ball1 >> p.ball5;
  return p;
}

// A player well into the game, with nothing at its default: on the free gift (mission 24), with
// ball 5 bought and chosen, sound off and the light look.
constexpr int kOldBest = 5;
void StoreOldProgress() {
  DataStorage::StoreBestScore(kOldBest);
  DataStorage::StoreCollectedDiamonds(145);
  DataStorage::StoreCurrentMissionNumber(24);
  DataStorage::StoreBallPurchased(0, 1);
  DataStorage::StoreBallPurchased(5, 1);
  DataStorage::StoreSelectedBallIndex(5);
  DataStorage::StoreEnableSound(0);
  DataStorage::StoreEnableLightMode(1);
}

// One whole run as a player plays it: the menu (which stores the first ball as owned), a run lost
// on the track (its continuation left unused), the results (the balance and a new best), the free gift's dialog (the next mission
// and its reward), and the ball collection opened from the results, where ball 1 is bought and
// chosen (the balance, the lock, the choice). The store's writes are counted from the first frame
// on, and the process dies just before write `killAt` (0: never). `afterFrame` runs after every
// frame; the result says how far the run got.
std::string PlayAWholeRun(const fs::path& dataDir, long killAt, const std::function<void()>& afterFrame) {
  RuntimeOptions o;
  o.dataDir = dataDir;
  o.seed = 7;
  GameRuntime game(o);
  World& world = game.world();
  Input& input = *world.GetService<Input>();
  input.SetScreenSize(540, 960);
  StoreOldProgress();
  KillingVfs::Arm(killAt);
  if (!game.LoadScene("Game")) return "no scene Game";
  const auto frame = [&] {
    world.Frame(kFrame);
    afterFrame();
  };
  const auto seconds = [&](double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) frame();
  };
  const auto shown = [&](const char* path) {
    GameObject* o = world.Find(path);
    return o != nullptr && o->activeInHierarchy();
  };
  const auto tap = [&](const char* path) {
    GameObject* o = world.Find(path);
    if (o == nullptr) return false;
    const Rect r = o->GetComponent<UIRect>()->ScreenRect(input.screenSize());
    const Vec2 at{(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
    input.InjectPointer(PointerAction::Down, at);
    input.InjectPointer(PointerAction::Up, at);
    frame();
    frame();
    return true;
  };

  seconds(5.8);  // the splash and the flash over the menu
  if (!shown("Canvas/MainMenuPanel")) return "no main menu";
  input.InjectPointer(PointerAction::Down, {270, 336});  // a tap on the background starts a run
  input.InjectPointer(PointerAction::Up, {270, 336});
  seconds(0.7);
  for (int i = 0; i < 60 * 60 && GameController::isGameRunning; ++i) frame();  // left alone, it crashes
  if (GameController::isGameRunning) {  // else into a wall across the track just ahead
    Transform& run = GameController::Instance()->transform();
    GameObject& wall = world.CreateObject("Wall", &run);
    wall.SetTag("Obstacle");
    wall.transform().SetPosition(run.Find("Ball")->position() + Vec3(0, 0.5f, 4));
    wall.AddComponent<BoxCollider>().size = Vec3(30, 3, 1);
    for (int i = 0; i < 120 && GameController::isGameRunning; ++i) frame();
  }
  if (GameController::isGameRunning) return "the run did not end";
  // The continuation offered for a video (a score far above the old best) is let go by.
  for (int i = 0; i < 60 * 8 && !shown("Canvas/GameOverPanel"); ++i) frame();
  if (!shown("Canvas/GameOverPanel")) return "no results panel";
  seconds(2.1);
  if (!shown("Canvas/MissionCompleteDialog")) return "no mission-complete dialog";
  if (!tap("Canvas/MissionCompleteDialog/Box/GotItButton")) return "no got-it button";
  seconds(2);
  if (!tap("Canvas/GameOverPanel/BallsButton")) return "no balls button";
  seconds(1.1);
  if (!tap("Canvas/BallsShopPanel/Container/Types/Type0/Ball01")) return "no button for ball 1";
  seconds(0.5);
  return "done";
}

// The store in `dataDir` as the next start of the game reads it.
Progress ReadStoreIn(const fs::path& dataDir, std::string& movedAside) {
  auto store = PrefStore::Open(dataDir / "prefs.sqlite3");
  movedAside = store->MovedAsideTo().string();
  Random random{1};
  SealedPrefs::Install(*store, random, LoadStoreSecrets(std::getenv("WOPPLE_CONTENT")));
  const Progress p = ReadProgress();
  SealedPrefs::Uninstall();
  return p;
}

TEST(StoreKill, AKillAtAnyWriteOfAWholeRunKeepsEveryMomentWholeAndNothingAtItsDefault) {
  KillingVfs::Install();
  TempDir dir;

  // The run once to its end, in a child like every other: how many writes it makes, and the
  // progress stored after each frame that changed it.
  const fs::path reference = dir / "reference";
  const int status = InChild([&] {
    std::vector<Progress> states;
    const std::string outcome = PlayAWholeRun(reference, 0, [&] {
      const Progress now = ReadProgress();
      if (states.empty() || !(states.back() == now)) states.push_back(now);
    });
    std::ofstream out(dir / "reference.txt");
    out << outcome << '\n' << KillingVfs::Writes() << '\n';
    for (const Progress& p : states) out << Text(p) << '\n';
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  std::ifstream in(dir / "reference.txt");
  std::string outcome, line;
  long writes = 0;
  std::getline(in, outcome);
  in >> writes;
  std::getline(in, line);
  std::vector<Progress> states;
  while (std::getline(in, line)) states.push_back(FromText(line));
  ASSERT_EQ(outcome, "done");
  ASSERT_FALSE(states.empty());

  // The moments of the run, each of them seen: the old progress, the results (a new best), the
  // paid gift (mission 25) and ball 1 bought and chosen.
  const Progress& old = states.front();
  const Progress& last = states.back();
  EXPECT_EQ(old, (Progress{kOldBest, 145, 24, 5, 0, 1, 1, 0, 1}));
  EXPECT_GT(last.best, kOldBest);
  EXPECT_EQ(last.mission, 25);
  EXPECT_EQ(last.selected, 1);
  EXPECT_EQ(last.ball1, 1);
  EXPECT_EQ(states.size(), 4u) << "old, results, gift, ball";
  for (const Progress& p : states) std::cout << "  stored: " << Text(p) << "\n";

  // Killed just before each write in turn: the store is sound and holds one of the states the
  // run went through, never an earlier one than the kill before.
  std::size_t reached = 0;
  std::vector<int> seen(states.size(), 0);
  for (long killAt = 1; killAt <= writes; ++killAt) {
    SCOPED_TRACE("killed before write " + std::to_string(killAt) + " of " + std::to_string(writes));
    const fs::path data = dir / ("kill-" + std::to_string(killAt));
    const int killed = InChild([&] { PlayAWholeRun(data, killAt, [] {}); });
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << "status " << killed;
    std::string movedAside;
    const Progress after = ReadStoreIn(data, movedAside);
    EXPECT_EQ(movedAside, "") << "the store was found damaged";
    std::size_t k = reached;
    while (k < states.size() && !(states[k] == after)) ++k;
    EXPECT_LT(k, states.size()) << "the store holds " << Text(after) << ", a state the run never stored";
    if (k < states.size()) {
      reached = k;
      ++seen[k];
    }
    fs::remove_all(data);
  }
  // Every moment was both cut short and reached by some kill.
  for (std::size_t k = 0; k + 1 < states.size(); ++k) EXPECT_GT(seen[k], 0) << "no kill left " << Text(states[k]);
  std::cout << "store write points tried: " << writes << "\n";
  RecordProperty("write_points", static_cast<int>(writes));
}

}  // namespace
