#include <gtest/gtest.h>

#include "GameScene.h"
#include "shared/GameConstants.h"
#include "panels/GameOverPanelController.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using T = ScreenController::SceneType;

// The results panel in the game scene, opened as the run controller opens it after a loss.
class GameOverPanelTest : public GameScene {
 protected:
  static constexpr const char* kPanel = "Canvas/GameOverPanel/";
  void SetUp() override {
    GameScene::SetUp();
    Boot();
    ToMainMenu();
    // As after the first run of the application: the tracker evaluates from now on.
    MissionManager::startMissionCalculation = true;
    Send("ActivateMainMenuPanel", false);
    Games().SetSignedIn(true);
  }
  void OpenResults(int score) {
    Game().Score(score);
    Send("ActivateGameOverPanel", true);
    harness->Step();
  }
  std::string PanelText(const char* path) { return TextOf(std::string(kPanel) + path); }
  bool Crown() { return Shown("Canvas/GameOverPanel/ScoreBox/Crown"); }
  bool Badge() { return Shown("Canvas/GameOverPanel/BallsButton/Notice"); }
  bool MissionDialog() { return Shown("Canvas/MissionCompleteDialog"); }
  UIRect& MissionBox() { return RectOf("Canvas/GameOverPanel/MissionBox"); }
  // A mission met and waiting for its dialog.
  void MeetMission(int number) {
    Missions().CurrentMissionNumber(number);
    Missions().IsMissionComplete(true);
  }
};

struct BestCase {
  int storedBest;
  int score;
  const char* shown;
  bool crown;
  int bestAfter;
};

TEST_F(GameOverPanelTest, TheRunsScoreAgainstTheBestScore) {
  const std::vector<BestCase> cases{
      {0, 0, "Best: 0", false, 0},            // the first run on a fresh store, nothing scored
      {0, 37, "New Best: 37", true, 37},      // the first run on a fresh store
      {200, 200, "Best: 200", false, 200},    // equal is not a new best
      {200, 199, "Best: 200", false, 200},
      {200, 201, "New Best: 201", true, 201},
  };
  for (const BestCase& c : cases) {
    DataStorage::StoreBestScore(c.storedBest);
    const int reports = ScoreReports();
    OpenResults(c.score);
    EXPECT_EQ(ScoreReports() - reports, c.crown ? 1 : 0) << "only a new best is posted";
    EXPECT_EQ(PanelText("ScoreBox/Score"), std::to_string(c.score)) << c.score;
    EXPECT_EQ(PanelText("ScoreBox/BestScore"), c.shown) << c.storedBest << " " << c.score;
    EXPECT_EQ(Crown(), c.crown) << c.storedBest << " " << c.score;
    EXPECT_EQ(DataStorage::RetrieveBestScore(), c.bestAfter);
    EXPECT_EQ(Game().Score(), 0) << "the score is used up";
    Send("ActivateGameOverPanel", false);
  }
}

TEST_F(GameOverPanelTest, OpeningStoresTheBalanceShowsItWithTheBadgeAndHidesTheHUD) {
  const std::vector<std::pair<int, bool>> cases{{100, false}, {101, true}, {0, false}};
  Send("ActivateGameHUDPanel", true);
  Game().AlreadyGameContinued(true);
  for (auto [balance, badge] : cases) {
    Game().CollectedDiamonds(balance);
    OpenResults(5);
    EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), balance);
    EXPECT_EQ(PanelText("BallsButton/Diamonds"), std::to_string(balance));
    EXPECT_EQ(Badge(), badge) << balance;
    EXPECT_FALSE(Shown("Canvas/GameHUDPanel"));
    EXPECT_FALSE(Game().AlreadyGameContinued()) << "the next run may be continued once";
    EXPECT_EQ(PanelText("MissionBox/MissionNumber"), "Mission - 1");
    EXPECT_EQ(PanelText("MissionBox/MissionDesc"), "Score 100 Points");
    Send("ActivateGameOverPanel", false);
  }
}

TEST_F(GameOverPanelTest, TheButtonsOpenTheirScreensAndServices) {
  OpenResults(0);
  Harness& h = *harness;
  Tap("Canvas/GameOverPanel/Buttons/LeaderboardButton");
  EXPECT_EQ(Games().calls().back().rfind("ShowLeaderboardUI ", 0), 0u);
  Tap("Canvas/GameOverPanel/Buttons/RateButton");
  ASSERT_EQ(Links().opened().size(), 1u);
  EXPECT_EQ(Links().opened()[0].rfind("market://details?id=", 0), 0u);
  Tap("Canvas/GameOverPanel/Buttons/ShareButton");  // headless, nothing is drawn to share
  h.Step();
  EXPECT_FALSE(Missions().ShareScorePage()) << "outside mission 15 a share only shares";
  Tap("Canvas/GameOverPanel/Buttons/SettingsButton");
  EXPECT_EQ(ScreenController::sceneType, T::SETTINGS_DIALOG);
  Send("ActivateSettingsDialog", false);
  Tap("Canvas/GameOverPanel/BallsButton");
  EXPECT_EQ(ScreenController::sceneType, T::BALLS_PANEL);
  EXPECT_TRUE(Shown("Canvas/GameOverPanel")) << "the panel stays under the screens it opens";
}

TEST_F(GameOverPanelTest, RetryIsIgnoredWhileAMetMissionIsUnpaid) {
  MeetMission(1);
  OpenResults(120);
  Tap("Canvas/GameOverPanel/RetryButton");
  harness->StepSeconds(0.7);
  EXPECT_EQ(Runs(), 0);
  EXPECT_TRUE(Shown("Canvas/GameOverPanel"));
  EXPECT_FALSE(Shown("Canvas/Flash"));

  // The dialog comes 2 s after the panel; acknowledged with its button, retry goes ahead.
  harness->StepSeconds(1.4);
  ASSERT_TRUE(MissionDialog());
  Tap("Canvas/MissionCompleteDialog/Box/GotItButton");
  EXPECT_FALSE(MissionDialog());
  EXPECT_TRUE(Missions().GotMissionReward());
  Tap("Canvas/GameOverPanel/RetryButton");
  EXPECT_TRUE(Shown("Canvas/Flash"));
  EXPECT_EQ(Runs(), 0);
  Tap("Canvas/GameOverPanel/RetryButton");  // a second tap lands on the flash
  harness->StepSeconds(0.6);
  EXPECT_EQ(Runs(), 1);
  harness->StepSeconds(0.5);
  EXPECT_EQ(Runs(), 1);
  EXPECT_FALSE(Shown("Canvas/GameOverPanel"));
  EXPECT_TRUE(Shown("Canvas/GameHUDPanel"));
  EXPECT_EQ(ScreenController::sceneType, T::GAME_PLAY);
}

TEST_F(GameOverPanelTest, AMissionMetInTheRunOpensItsDialogTwoSecondsAfterThePanel) {
  MeetMission(1);
  Game().CollectedDiamonds(40);
  OpenResults(130);
  harness->StepSeconds(1.9);
  EXPECT_FALSE(MissionDialog());
  harness->StepSeconds(0.2);
  ASSERT_TRUE(MissionDialog());
  EXPECT_EQ(ScreenController::sceneType, T::MISSION_COMPLETE_DIALOG);
  // Paid, advanced and stored before anything is tapped.
  EXPECT_EQ(TextOf("Canvas/MissionCompleteDialog/Box/MissionNumber"), "Mission - 1");
  EXPECT_EQ(TextOf("Canvas/MissionCompleteDialog/Box/Reward"), "You earned 10 Diamonds");
  EXPECT_EQ(Game().CollectedDiamonds(), 50);
  EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), 50);
  EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 2);
  EXPECT_FALSE(Missions().IsMissionComplete());
  EXPECT_EQ(PanelText("BallsButton/Diamonds"), "40") << "the panel's line waits for the button";
}

TEST_F(GameOverPanelTest, GotItSlidesTheMissionBoxOutAndTheNextMissionIn) {
  MeetMission(4);
  Game().CollectedDiamonds(95);
  OpenResults(310);
  harness->StepSeconds(2.1);
  ASSERT_TRUE(MissionDialog());
  ASSERT_EQ(MissionBox().anchoredPosition, Vec2(0, 400)) << "the box rests at Y 400";
  Tap("Canvas/MissionCompleteDialog/Box/GotItButton");
  EXPECT_EQ(PanelText("BallsButton/Diamonds"), "115") << "the reward shows on the button at once";
  EXPECT_FALSE(Badge()) << "the badge follows at the next opening";
  EXPECT_EQ(ScreenController::sceneType, T::GAME_OVER_PANEL);

  harness->StepSeconds(0.45);  // the slide-out waits half a second
  EXPECT_EQ(MissionBox().anchoredPosition.x, 0);
  EXPECT_EQ(PanelText("MissionBox/MissionNumber"), "Mission - 4");
  harness->StepSeconds(0.6);  // ...and takes half a second: the new mission is written at its end
  EXPECT_EQ(PanelText("MissionBox/MissionNumber"), "Mission - 5");
  EXPECT_EQ(PanelText("MissionBox/MissionDesc"), "Collect 10 Diamonds");
  EXPECT_NEAR(MissionBox().anchoredPosition.x, -1200, 1) << "it comes back in from the left";
  EXPECT_EQ(MissionBox().anchoredPosition.y, 400);
  harness->StepSeconds(0.15);  // the slide-in waits 0.2 s
  EXPECT_NEAR(MissionBox().anchoredPosition.x, -1200, 1);
  harness->StepSeconds(0.8);
  EXPECT_EQ(MissionBox().anchoredPosition, Vec2(0, 400));
  Send("ActivateGameOverPanel", false);
  OpenResults(0);
  EXPECT_TRUE(Badge());
}

// A retry tapped while the paid mission's box is still on its way closes the panel; the box's
// slides end with it, and the next results panel brings the box in with its entry motion.
TEST_F(GameOverPanelTest, AfterAQuickRetryTheMissionBoxSlidesInOnTheNextPanel) {
  MeetMission(4);
  OpenResults(0);
  harness->StepSeconds(2.1);
  ASSERT_TRUE(MissionDialog());
  const float resting = -1200;  // where the content leaves the box, off screen to the left
  Tap("Canvas/MissionCompleteDialog/Box/GotItButton");
  harness->Step();
  Tap("Canvas/GameOverPanel/RetryButton");
  harness->StepSeconds(0.6);
  ASSERT_FALSE(Shown("Canvas/GameOverPanel")) << "the retry closed the panel";
  EXPECT_EQ(MissionBox().anchoredPosition, Vec2(resting, 400));
  harness->StepSeconds(2);  // longer than the box's slides would have taken
  EXPECT_EQ(MissionBox().anchoredPosition, Vec2(resting, 400)) << "nothing moves the box of a closed panel";

  Send("ActivateGamePlay", false);
  OpenResults(0);
  EXPECT_NEAR(MissionBox().anchoredPosition.x, resting, 1) << "the box is not simply there";
  harness->StepSeconds(0.5);
  EXPECT_GT(MissionBox().anchoredPosition.x, resting + 100) << "it slides in";
  harness->StepSeconds(0.5);
  EXPECT_EQ(MissionBox().anchoredPosition, Vec2(0, 400));
  EXPECT_EQ(PanelText("MissionBox/MissionNumber"), "Mission - 5");
}

TEST_F(GameOverPanelTest, TheBackKeyOnTheMissionDialogKeepsThePaymentButNotTheNewBox) {
  MeetMission(2);
  OpenResults(0);
  harness->StepSeconds(2.1);
  ASSERT_TRUE(MissionDialog());
  harness->Back();
  harness->Step(2);
  EXPECT_FALSE(MissionDialog());
  EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 3);
  EXPECT_FALSE(Missions().GotMissionReward());
  harness->StepSeconds(2);
  EXPECT_EQ(PanelText("MissionBox/MissionNumber"), "Mission - 2") << "until the panel next opens";
}

TEST_F(GameOverPanelTest, AfterTheLastMissionTheChainShowsItselfComplete) {
  MeetMission(28);
  Game().CollectedDiamonds(0);
  OpenResults(5100);
  harness->StepSeconds(2.1);
  ASSERT_TRUE(MissionDialog());
  EXPECT_EQ(TextOf("Canvas/MissionCompleteDialog/Box/Reward"), "You earned 200 Diamonds");
  EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 29);
  Tap("Canvas/MissionCompleteDialog/Box/GotItButton");
  harness->StepSeconds(2.5);
  EXPECT_EQ(PanelText("MissionBox/MissionNumber"), "Mission - 29");
  EXPECT_EQ(PanelText("MissionBox/MissionDesc"), "All Missions Completed!");
  // Nothing more is ever met or paid.
  Send("ActivateGameOverPanel", false);
  OpenResults(9000);
  harness->StepSeconds(3);
  EXPECT_FALSE(MissionDialog());
  EXPECT_EQ(Game().CollectedDiamonds(), 200);
}

TEST_F(GameOverPanelTest, EachOpeningOfAPayingDialogPaysOnceAndNeverPastTheChain) {
  OpenResults(0);
  Game().CollectedDiamonds(0);
  Game().DiamondsReward(100);
  for (int opening = 1; opening <= 2; ++opening) {
    Send("ActivateDiamondsRewardDialog", true);
    Send("ActivateDiamondsRewardDialog", true);  // already open: nothing more
    EXPECT_EQ(Game().CollectedDiamonds(), 100 * opening);
    Send("ActivateDiamondsRewardDialog", false);
  }
  EXPECT_EQ(Game().DiamondsReward(), 100) << "the value is kept";
  // Past the last mission the dialog has nothing to pay; opened anyway, it pays and stores nothing.
  Missions().CurrentMissionNumber(29);
  DataStorage::StoreCurrentMissionNumber(29);
  Send("ActivateMissionCompleteDialog", true);
  EXPECT_EQ(Game().CollectedDiamonds(), 200);
  EXPECT_EQ(Missions().CurrentMissionNumber(), 29);
  EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 29);
}

TEST_F(GameOverPanelTest, SharingInMissionFifteenOpensTheDialogAboutOneAndAHalfSecondsAfterTheTap) {
  struct ShareCase {
    int mission;
    bool opens;
  };
  for (const ShareCase& c : std::vector<ShareCase>{{14, false}, {15, true}}) {
    Missions().CurrentMissionNumber(c.mission);
    Missions().IsMissionComplete(false);
    OpenResults(0);
    harness->StepSeconds(3);  // past the panel's own check
    Tap("Canvas/GameOverPanel/Buttons/ShareButton");
    harness->StepSeconds(1.35);
    EXPECT_FALSE(MissionDialog()) << c.mission;
    harness->StepSeconds(0.3);
    EXPECT_EQ(MissionDialog(), c.opens) << c.mission;
    EXPECT_EQ(Missions().ShareScorePage(), c.opens) << "only its own mission raises the flag";
    if (c.opens) {
      EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 16);
      Send("ActivateMissionCompleteDialog", false);
    }
    Send("ActivateGameOverPanel", false);
  }
}

TEST_F(GameOverPanelTest, AVideoOnThePanelAlwaysCreditsAHundredThroughTheRewardDialog) {
  Video().settings().rewardAmount = 7;  // whatever the SDK reports
  Game().CollectedDiamonds(60);
  OpenResults(0);
  WaitForVideoLoaded();
  EXPECT_FALSE(Badge());
  Tap("Canvas/GameOverPanel/EarnDiamondsButton");
  WatchVideoToTheEnd();
  ASSERT_TRUE(Shown("Canvas/DiamondsRewardDialog"));
  EXPECT_EQ(ScreenController::sceneType, T::DIAMONDS_REWARD_DIALOG);
  EXPECT_EQ(TextOf("Canvas/DiamondsRewardDialog/Box/Reward"), "You earned 100 Diamonds");
  EXPECT_EQ(Game().CollectedDiamonds(), 160);
  EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), 160);
  EXPECT_EQ(PanelText("BallsButton/Diamonds"), "160");
  EXPECT_TRUE(Badge()) << "a video reward over 100 shows the badge at once";
  EXPECT_EQ(TextOf("Canvas/MainMenuPanel/TopBar/Diamonds"), "160") << "the menu's line follows too";
  Tap("Canvas/DiamondsRewardDialog/Box/GotItButton");
  EXPECT_FALSE(Shown("Canvas/DiamondsRewardDialog"));
  EXPECT_EQ(ScreenController::sceneType, T::GAME_OVER_PANEL);

  // Closed, the panel hears no more rewards.
  Send("ActivateGameOverPanel", false);
  EXPECT_EQ(Video().OnAdRewarded.SubscriberCount(), 0u);
  Tap("Canvas/GameOverPanel/EarnDiamondsButton");
  EXPECT_EQ(Game().CollectedDiamonds(), 160);
}

TEST_F(GameOverPanelTest, EveryOpeningSubscribesOnceToTheVideoReward) {
  for (int i = 0; i < 3; ++i) {
    OpenResults(0);
    EXPECT_EQ(Video().OnAdRewarded.SubscriberCount(), 1u);
    Send("ActivateGameOverPanel", false);
    EXPECT_EQ(Video().OnAdRewarded.SubscriberCount(), 0u);
  }
}

TEST_F(GameOverPanelTest, TwoChecksCloseTogetherPayOneMission) {
  // Mission 7 met: the panel's own check is due 2 s after it opens, and the ball collection's
  // closing checks again a second in. The earlier one opens the dialog; the later one, due while
  // mission 8 is current and unmet, must not open it again and pay mission 8.
  MeetMission(7);
  OpenResults(0);
  harness->StepSeconds(1);
  harness->Find("Canvas/GameOverPanel")->GetComponent<GameOverPanelController>()->CheckForMissionCompletion();
  harness->StepSeconds(0.6);
  ASSERT_TRUE(MissionDialog());
  Tap("Canvas/MissionCompleteDialog/Box/GotItButton");
  harness->StepSeconds(1);
  EXPECT_FALSE(MissionDialog());
  EXPECT_EQ(Missions().CurrentMissionNumber(), 8);
  EXPECT_EQ(Game().CollectedDiamonds(), 20);
}

// The free gift of mission 24 is met the moment it becomes current, while this panel is open.
TEST_F(GameOverPanelTest, TheFreeGiftIsPaidOnThePanelHoweverMissionTwentyThreeWasClosed) {
  for (bool withBackKey : {false, true}) {
    Game().CollectedDiamonds(0);
    MeetMission(23);
    OpenResults(0);
    harness->StepSeconds(2.1);
    ASSERT_TRUE(MissionDialog());
    harness->StepSeconds(0.5);  // mission 24 is met under the open dialog
    EXPECT_TRUE(Missions().IsMissionComplete());
    EXPECT_EQ(Missions().CurrentMissionNumber(), 24);
    if (withBackKey) {
      harness->Back();
      harness->Step(2);
    } else {
      Tap("Canvas/MissionCompleteDialog/Box/GotItButton");
    }
    ASSERT_FALSE(MissionDialog());
    harness->StepSeconds(0.7);
    ASSERT_TRUE(MissionDialog()) << "the gift's dialog follows " << (withBackKey ? "the back key" : "the button");
    EXPECT_EQ(TextOf("Canvas/MissionCompleteDialog/Box/MissionNumber"), "Mission - 24");
    EXPECT_EQ(Game().CollectedDiamonds(), 70 + 100);
    EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 25);
    harness->Back();
    harness->Step(2);
    harness->StepSeconds(1);
    EXPECT_FALSE(MissionDialog()) << "mission 25 is not met";
    Tap("Canvas/GameOverPanel/RetryButton");
    harness->StepSeconds(0.6);
    EXPECT_EQ(Runs(), 1) << "the player is not held on the panel";
    Send("ActivateGamePlay", false);
    harness->Step();
  }
}

}  // namespace
