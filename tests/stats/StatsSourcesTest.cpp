// The other moments the stats keep, through the game's own panels: a run left from the pause
// panel, a ball bought in the ball collection, a wall met on the track.
#include <gtest/gtest.h>

#include "StatsFile.h"
#include "panels/GameScene.h"
#include "shared/GameConstants.h"
#include "stats/Stats.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

class StatsSources : public GameScene {
 protected:
  void Press(Key key) {
    harness->input().InjectKey(key, true);
    harness->input().InjectKey(key, false);
    harness->Step(2);
  }
  Rows RunRows() {
    return Select(harness->dataDir() / "prefs.sqlite3",
                  "SELECT round(seconds), score, diamonds, cause FROM stats WHERE event = 'run' ORDER BY id");
  }
};

// Left from the pause panel, a run is kept as played, ended by "quit", with no diamonds (the
// balance goes back to the stored one); a pause's seconds are not played ones.
TEST_F(StatsSources, ARunLeftFromThePausePanelIsAQuitWithItsSecondsAndScore) {
  Boot();
  ToMainMenu();
  StartRunFromMenu();
  harness->StepSeconds(4);
  Press(Key::P);
  ASSERT_TRUE(Shown("Canvas/PausePanel"));
  harness->StepSeconds(5);  // paused: the game time stands still
  const int score = Game().Score();
  ASSERT_GT(score, 0);
  Tap("Canvas/PausePanel/Box/MenuButton");
  harness->StepSeconds(1);
  ASSERT_TRUE(Shown("Canvas/MainMenuPanel"));
  EXPECT_EQ(RunRows(), (Rows{{"4.0", std::to_string(score), "0", "quit"}}));
  // A wall put on the track ends the next run: named after it, not a fall.
  harness->StepSeconds(2);  // the menu's entry
  StartRunFromMenu();
  harness->StepSeconds(1);
  CrashIntoAWall();
  harness->StepSeconds(1);
  for (int i = 0; i < 600 && !Shown("Canvas/GameOverPanel"); ++i) {
    if (Shown("Canvas/ContinueGameDialog")) Tap("Canvas/ContinueGameDialog/Box/NoThanksButton");
    harness->Step();
  }
  ASSERT_TRUE(Shown("Canvas/GameOverPanel"));
  const Rows rows = RunRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][3], "TestWall");
}

// A ball bought counts its price as diamonds spent, with the purchase's own moment.
TEST_F(StatsSources, ABallBoughtCountsItsPriceAsSpent) {
  Boot("Game", [] { DataStorage::StoreCollectedDiamonds(5000); });
  ToMainMenu();
  Tap("Canvas/MainMenuPanel/Buttons/BallsButton");
  harness->StepSeconds(1.1);
  Tap("Canvas/BallsShopPanel/Container/Types/Type0/Ball01");
  harness->Step(2);
  const int price = GameConstants::DIAMONDS_PER_BALL[1];
  ASSERT_EQ(DataStorage::RetrieveCollectedDiamonds(), 5000 - price);
  EXPECT_EQ(Stats::Summarise().allTime.diamondsSpent, price);
  // Chosen again, an owned ball costs nothing more.
  Tap("Canvas/BallsShopPanel/Container/Types/Type0/Ball01");
  harness->Step(2);
  EXPECT_EQ(Stats::Summarise().allTime.diamondsSpent, price);
}

}  // namespace
