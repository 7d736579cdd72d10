/*
 * Boots the whole game scene and checks what opening the main menu reads, shows and writes, and
 * which taps start a run. Tests that need saved values write them through DataStorage in the
 * function given to Boot, since the menu copies the store into the game and mission objects as it
 * opens. ToMainMenu therefore marks the border between initial and loaded values, and several
 * tests look at both sides of it. The last test follows taps instead, counting runs while it steps
 * past the half-second delay between a tap and its run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameScene.h"
#include "app/StoreService.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using T = ScreenController::SceneType;

class MainMenuTest : public GameScene {
 protected:
  // Ends in a slash because MenuText appends a path relative to the panel straight onto it.
  static constexpr const char* kMenu = "Canvas/MainMenuPanel/";
  std::string MenuText(const char* path) { return TextOf(std::string(kMenu) + path); }
  bool BadgeShown() { return Shown("Canvas/MainMenuPanel/Buttons/BallsButton/Notice"); }
  // The preview ball: no interface element covers it.
  Vec2 Background() { return {Screen().x / 2, Screen().y * 0.35f}; }
};

TEST_F(MainMenuTest, AFreshInstallationShowsNothingEarnedAndOwnsTheFirstBall) {
  Boot();
  EXPECT_EQ(DataStorage::RetrieveBallPurchased(0), 0) << "nothing stored before the menu opens";
  ToMainMenu();
  EXPECT_EQ(MenuText("TopBar/Diamonds"), "0");
  EXPECT_EQ(MenuText("Best/BestScore"), "0") << "a bare number, without the results panel's prefix";
  EXPECT_FALSE(BadgeShown());
  EXPECT_EQ(DataStorage::RetrieveBallPurchased(0), 1);
  EXPECT_EQ(Missions().CurrentMissionNumber(), 1);
  EXPECT_FALSE(Game().IsLightMode());
}

// The menu opens after every run: ball 0's entries are written only when the store does not
// already say it is owned (each write is a transaction and a sync at the end of the frame), and
// put back when they were edited by hand.
TEST_F(MainMenuTest, ReopeningWritesTheFirstBallOnlyWhenTheStoreDoesNotOwnIt) {
  Boot();
  ToMainMenu();
  PrefStore& store = world().GetService<StoreService>()->store();
  const std::string check = store.GetString("BallPurchased0_encryption_check");
  ASSERT_EQ(check.size(), 32u);
  // Every commit appends to the store's write-ahead log.
  const std::filesystem::path log = store.File().string() + "-wal";
  // Measured after the first opening, whose own writes for ball 0 are then already in the log and
  // can't be taken for a reopening's.
  const auto logSize = std::filesystem::file_size(log);
  // Each close and each open gets a frame of its own, so a write made by either would be committed
  // at that frame's end and lengthen the log.
  for (int i = 0; i < 6; ++i) {
    Send(GameConstants::ACTIVATE_MAIN_MENU_PANEL, false);
    harness->Step();
    Send(GameConstants::ACTIVATE_MAIN_MENU_PANEL, true);
    harness->Step();
  }
  EXPECT_EQ(std::filesystem::file_size(log), logSize) << "nothing committed";
  EXPECT_EQ(store.GetString("BallPurchased0_encryption_check"), check);
  store.SetString("BallPurchased0_encryption_check", std::string(32, '0'));  // edited by hand
  // Shows that the edited check really makes the ball read as not owned; without this the final 1
  // could simply be the old value, never rewritten.
  ASSERT_EQ(DataStorage::RetrieveBallPurchased(0), 0);
  Send(GameConstants::ACTIVATE_MAIN_MENU_PANEL, false);
  harness->Step();
  Send(GameConstants::ACTIVATE_MAIN_MENU_PANEL, true);
  harness->Step();
  EXPECT_EQ(DataStorage::RetrieveBallPurchased(0), 1);
}

TEST_F(MainMenuTest, OpeningLoadsTheStoredBalanceLookAndMissionIntoMemory) {
  // The store is filled before the menu opens, with values that all differ from the initial ones,
  // so each later match can only come from loading.
  Boot("Game", [] {
    DataStorage::StoreCollectedDiamonds(250);
    DataStorage::StoreBestScore(321);
    DataStorage::StoreCurrentMissionNumber(12);
    DataStorage::StoreEnableLightMode(1);
  });
  EXPECT_EQ(Game().CollectedDiamonds(), 0) << "memory holds the initial values until the menu opens";
  EXPECT_EQ(Missions().CurrentMissionNumber(), 1);
  ToMainMenu();
  EXPECT_EQ(Game().CollectedDiamonds(), 250);
  EXPECT_EQ(MenuText("TopBar/Diamonds"), "250");
  EXPECT_EQ(MenuText("Best/BestScore"), "321");
  EXPECT_EQ(Missions().CurrentMissionNumber(), 12);
  EXPECT_TRUE(Game().IsLightMode());
  EXPECT_TRUE(BadgeShown());

  harness->Click(Background());
  // Just over the half second between the tap and the run, so the HUD is up and must show the
  // loaded mission and balance.
  harness->StepSeconds(0.6);
  ASSERT_TRUE(Shown("Canvas/GameHUDPanel"));
  EXPECT_EQ(TextOf("Canvas/GameHUDPanel/MissionNumber"), "Mission - 12");
  EXPECT_EQ(TextOf("Canvas/GameHUDPanel/Diamonds"), "250");
}

TEST_F(MainMenuTest, TheBadgeShowsOnlyOverAHundredDiamonds) {
  // 100 and 101 sit on either side of the limit: exactly a hundred still hides the badge.
  const std::vector<std::pair<int, bool>> cases{{0, false}, {100, false}, {101, true}, {5000, true}};
  for (auto [balance, badge] : cases) {
    Boot("Game", [balance] { DataStorage::StoreCollectedDiamonds(balance); });
    ToMainMenu();
    EXPECT_EQ(BadgeShown(), badge) << balance;
    EXPECT_EQ(MenuText("TopBar/Diamonds"), std::to_string(balance));
  }
}

TEST_F(MainMenuTest, ATapOnAButtonStartsNothingATapElsewhereStartsExactlyOneRun) {
  Boot();
  ToMainMenu();
  const UIInput& ui = *world().GetService<UIInput>();
  // The final taps need this spot to be free of interface elements, or they would be caught and
  // start no run.
  ASSERT_FALSE(ui.IsPointerOverUIObject(Background()));

  Tap("Canvas/MainMenuPanel/Buttons/SettingsButton");
  EXPECT_EQ(ScreenController::sceneType, T::SETTINGS_DIALOG) << "the button did its own work";
  // Closed by message so that the next tap meets the menu's button and not the dialog.
  Send("ActivateSettingsDialog", false);
  Tap("Canvas/MainMenuPanel/Buttons/LeaderboardButton");
  EXPECT_EQ(Games().signInRequests(), 1) << "the leaderboard asks a signed-out player to sign in";
  Tap("Canvas/MainMenuPanel/Buttons/RateButton");
  EXPECT_EQ(Links().opened().size(), 1u);
  CloseNotice("Opening the store page");
  Tap("Canvas/MainMenuPanel/Buttons/ShareButton");
  harness->Step();
  Tap("Canvas/MainMenuPanel/Buttons/BallsButton");
  EXPECT_EQ(ScreenController::sceneType, T::BALLS_PANEL);
  Send("ActivateBallsShopPanel", false);
  // Twice the start delay, so a run wrongly begun by the last button tap would have shown itself
  // by now.
  harness->StepSeconds(1);
  EXPECT_EQ(Runs(), 0);
  EXPECT_TRUE(Shown("Canvas/MainMenuPanel"));
  EXPECT_FALSE(Shown("Canvas/Flash"));

  // The start: the flash comes up at once, and a second tap within the half second lands on it.
  harness->Click(Background());
  EXPECT_TRUE(Shown("Canvas/Flash"));
  EXPECT_TRUE(ui.IsPointerOverUIObject(Background())) << "the flash catches taps while the run loads";
  harness->StepSeconds(0.2);
  harness->Click(Background());
  EXPECT_EQ(Runs(), 0) << "the run starts half a second after the tap";
  // About 0.6 s after the first tap but only 0.4 s after the second, so the run counted here
  // belongs to the first.
  harness->StepSeconds(0.4);
  EXPECT_EQ(Runs(), 1);
  EXPECT_FALSE(Shown("Canvas/MainMenuPanel"));
  EXPECT_TRUE(Shown("Canvas/GameHUDPanel"));
  EXPECT_EQ(ScreenController::sceneType, T::GAME_PLAY);
  // Takes the second tap well past its own half second; had it started a run, the count would now
  // be 2.
  harness->StepSeconds(1);
  EXPECT_EQ(Runs(), 1) << "the second tap started nothing";
  EXPECT_TRUE(GameController::isGameRunning);
}

}  // namespace
