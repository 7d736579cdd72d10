/*
 * Checks how the HUD's lines are filled: balance and mission number when the panel becomes active,
 * score and status when another part of the game calls for it. The tests change the game and
 * mission managers, trigger one update and read the text back. Diamonds also flow the other way,
 * since the HUD itself raises the balance held by the game manager.
 */
#include <gtest/gtest.h>

#include "MissionScene.h"
#include "shared/DataStorage.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using GameHUDTest = MissionScene;

TEST_F(GameHUDTest, ActivationShowsTheBalanceAndTheMissionNumberAndLeavesTheOtherLines) {
  EXPECT_EQ(Shown("Diamonds"), "0") << "the HUD was active in the scene: Init ran as it was created";
  EXPECT_EQ(Shown("MissionNumber"), "Mission - 1");
  EXPECT_EQ(Shown("Score"), "score") << "the score is written by the run controller, not on activation";
  EXPECT_EQ(Shown("MissionStatus"), "Good luck!");

  GameObject& panel = hud->gameObject();
  // The values are changed while the panel is off, so whatever shows new afterwards was written by
  // the activation.
  panel.SetActive(false);
  EXPECT_EQ(GameHUDPanelController::Instance(), hud) << "deactivation keeps the instance";
  game->CollectedDiamonds(250);
  game->Score(42);
  missions->CurrentMissionNumber(29);  // every mission done
  panel.SetActive(true);
  EXPECT_EQ(Shown("Diamonds"), "250");
  EXPECT_EQ(Shown("MissionNumber"), "Mission - 29");
  EXPECT_EQ(Shown("Score"), "score");
  EXPECT_EQ(Shown("MissionStatus"), "Good luck!");
}

TEST_F(GameHUDTest, ActivatingAnAlreadyActiveHUDDoesNotRunInitAgain) {
  game->CollectedDiamonds(77);
  missions->CurrentMissionNumber(12);
  // With no change from inactive to active, the 77 and the 12 set above stay unseen and the old
  // lines remain.
  hud->gameObject().SetActive(true);  // a continuation: the HUD stayed up under the dialog
  EXPECT_EQ(Shown("Diamonds"), "0");
  EXPECT_EQ(Shown("MissionNumber"), "Mission - 1");
}

TEST_F(GameHUDTest, EachPickedUpDiamondRaisesTheWholeBalanceByOneInMemoryOnly) {
  // The line still reads 0 here, so 251 after the first call shows that the text comes from the
  // game's balance and not from adding one to what was displayed.
  game->CollectedDiamonds(250);
  for (const char* expected : {"251", "252", "253"}) {
    hud->UpdateCollectedDiamonds();
    EXPECT_EQ(Shown("Diamonds"), expected);
  }
  EXPECT_EQ(game->CollectedDiamonds(), 253);
  EXPECT_EQ(game->CurrentGameDiamonds(), 0) << "the run's mission count is the diamond's business";
  // Gives the game a frame in which a store write could happen before the store is checked.
  harness->Step();
  EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), 0) << "the results panel stores the balance, not the HUD";
}

TEST_F(GameHUDTest, ScoreAndStatusLinesShowWhatTheirWritersGive) {
  game->Score(0);
  hud->UpdateGameHUDScore();
  EXPECT_EQ(Shown("Score"), "0");
  game->Score(1234567);
  hud->UpdateGameHUDScore();
  EXPECT_EQ(Shown("Score"), "1234567") << "plain decimal, no grouping";
  hud->UpdateMissionStatusMessage("Use Jumper - 3 / 5");
  EXPECT_EQ(Shown("MissionStatus"), "Use Jumper - 3 / 5");
  hud->UpdateMissionStatusMessage("");
  EXPECT_EQ(Shown("MissionStatus"), "");
}

TEST_F(GameHUDTest, TheTrackerWritesItsStatusOnTheHUDEvenWhileTheHUDIsHidden) {
  hud->gameObject().SetActive(false);
  // The tracker evaluates missions once this flag is set, so the status line depends on it.
  MissionManager::startMissionCalculation = true;
  missions->CurrentMissionNumber(3);
  game->CurrentGameJumpers(2);
  harness->Step(1, 0.25);
  EXPECT_EQ(Shown("MissionStatus"), "Use Jumper - 2 / 5");
}

TEST_F(GameHUDTest, AHUDWithoutItsTextsStillCountsDiamondsAndNeverFails) {
  harness->world().Destroy(hud->gameObject());
  // The old HUD has to be gone and its instance cleared before the bare one can take that place.
  harness->Step();
  ASSERT_EQ(GameHUDPanelController::Instance(), nullptr);
  GameObject& bare = harness->world().CreateObject("BareHUD");
  GameHUDPanelController& plain = bare.AddComponent<GameHUDPanelController>();
  EXPECT_EQ(GameHUDPanelController::Instance(), &plain);
  game->CollectedDiamonds(5);
  plain.UpdateCollectedDiamonds();
  plain.UpdateGameHUDScore();
  plain.UpdateMissionStatusMessage("x");
  plain.Init();
  // Of the four calls, the diamond update alone changes the balance: 5 + 1 = 6.
  EXPECT_EQ(game->CollectedDiamonds(), 6);
}

}  // namespace
