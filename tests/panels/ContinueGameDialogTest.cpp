/*
 * Crashes a real run and checks what the continue dialog then does with its countdown, its buttons
 * and the rewarded video. SetUp leaves every test at the same point: the run has ended, the dialog
 * has just opened and the heart is almost full. From there the dialog either gives way to the
 * results panel, by timeout or refusal, or a reward replaces the crashed run with a new one that
 * keeps score and balance.
 */
#include <gtest/gtest.h>

#include "GameScene.h"
#include "shared/GameHUDPanelController.h"
#include "platform/ui/Image.h"
#include "core/PlatformController.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// A real run in the game scene, lost against a wall with a rewarded video loaded: with a best
// of 1, any score offers the continue dialog.
class ContinueGameDialogTest : public GameScene {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    Boot("Game", [] { DataStorage::StoreBestScore(1); });
    ToMainMenu();
    WaitForVideoLoaded();
    StartRunFromMenu();
    RollTo(20);
    CrashIntoAWall();
    // Kept now because the results panel resets the game's score to 0 when it opens, and a
    // continuation replaces the run this segment belongs to.
    crashScore = Game().Score();
    crashSegment = Game().CurrentPlayerTrackIndex();
    // The extra 0.05 s drains at most about 0.05 / 5 = 0.01 of the heart, which is the tolerance
    // of the first heart check.
    harness->StepSeconds(0.55);  // the run controller's half second
    ASSERT_TRUE(Dialog());
  }
  bool Dialog() { return Shown("Canvas/ContinueGameDialog"); }
  bool Results() { return Shown("Canvas/GameOverPanel"); }
  float Heart() { return harness->Find("Canvas/ContinueGameDialog/Box/Heart/Fill")->GetComponent<Image>()->fillAmount(); }
  int crashScore = 0;
  int crashSegment = -1;
};

TEST_F(ContinueGameDialogTest, TheHeartEmptiesInFiveSecondsThenTheResultsOpen) {
  EXPECT_TRUE(Shown("Canvas/GameHUDPanel")) << "the HUD stays up under the dialog";
  EXPECT_NEAR(Heart(), 1, 0.01f);
  harness->StepSeconds(2.5);
  EXPECT_NEAR(Heart(), 0.5f, 0.02f);
  harness->Back();  // the back key does nothing here
  // 2.5 + 2.3 = 4.8 s stops just short of the end; the 0.3 s below makes 5.1 s and crosses it.
  harness->StepSeconds(2.3);
  EXPECT_TRUE(Dialog());
  EXPECT_FALSE(Shown("Canvas/QuitPanel"));
  harness->StepSeconds(0.3);
  EXPECT_FALSE(Dialog());
  EXPECT_TRUE(Results());
  EXPECT_EQ(TextOf("Canvas/GameOverPanel/ScoreBox/Score"), std::to_string(crashScore));
  EXPECT_EQ(Video().OnAdRewarded.SubscriberCount(), 1u) << "only the results panel listens now";
}

TEST_F(ContinueGameDialogTest, DecliningOpensTheResultsAtOnceAndStopsTheCountdown) {
  harness->StepSeconds(1);
  Tap("Canvas/ContinueGameDialog/Box/NoThanksButton");
  EXPECT_FALSE(Dialog());
  EXPECT_TRUE(Results());
  // Longer than the full five seconds, so a countdown that survived the refusal would have run out
  // by now.
  harness->StepSeconds(6);
  EXPECT_TRUE(Results()) << "no countdown is left to open anything";
  EXPECT_FALSE(Dialog());
}

TEST_F(ContinueGameDialogTest, TheHeartStandsStillWhileAVideoShowsAndGoesOnIfItIsSkipped) {
  harness->StepSeconds(1);
  Tap("Canvas/ContinueGameDialog/Box/WatchVideoButton");
  ASSERT_EQ(Video().state(), DesktopRewardedVideo::State::Showing);
  const float frozen = Heart();
  // A running countdown would lose 3 / 5 = 0.6 of the heart here.
  harness->StepSeconds(3);
  EXPECT_FLOAT_EQ(Heart(), frozen);
  Video().Skip();
  harness->Step(2);
  EXPECT_TRUE(Dialog()) << "closed without a reward, the offer goes on";
  harness->StepSeconds(1);
  // One second is a fifth of the countdown, hence 0.2; the tolerance of 0.02 is 0.1 s and absorbs
  // the two frames stepped after the skip.
  EXPECT_NEAR(Heart(), frozen - 0.2f, 0.02f);
  EXPECT_EQ(Runs(), 1);
}

TEST_F(ContinueGameDialogTest, ARewardContinuesTheRunFromTheCrashSegmentWithItsScoreAndBalance) {
  // Fetched before the continuation and used after it, so the HUD must outlive the crashed run.
  auto* hud = GameHUDPanelController::Instance();
  const int balanceAtCrash = Game().CollectedDiamonds();
  const ObjectRef crashedRun = GameController::Instance()->gameObject().ref();
  Tap("Canvas/ContinueGameDialog/Box/WatchVideoButton");
  WatchVideoToTheEnd();
  EXPECT_FALSE(crashedRun) << "the crashed run is gone, effects and all";
  EXPECT_TRUE(Shown("Canvas/Flash"));
  EXPECT_TRUE(Game().AlreadyGameContinued());
  harness->StepSeconds(0.6);
  ASSERT_EQ(Runs(), 1);
  EXPECT_FALSE(Dialog());
  EXPECT_TRUE(Shown("Canvas/GameHUDPanel"));
  const auto* first = GameController::Instance()->gameObject().GetComponentInChildren<PlatformController>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->PlatformIndex(), crashSegment) << "the run goes on from the segment of the crash";
  RollTo(crashScore + 3);
  EXPECT_EQ(TextOf("Canvas/GameHUDPanel/Score"), std::to_string(Game().Score()));
  // Diamonds picked up after the continuation, on top of those before it.
  hud->UpdateCollectedDiamonds();
  hud->UpdateCollectedDiamonds();
  CrashIntoAWall();
  harness->StepSeconds(0.55);
  // The score still beats the stored best of 1, so it is the earlier continuation that withholds
  // the offer.
  EXPECT_FALSE(Dialog()) << "a run is continued once";
  ASSERT_TRUE(Results());
  EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), balanceAtCrash + 2);
}

TEST_F(ContinueGameDialogTest, InMissionTwelveTheContinuationCompletesTheMission) {
  Missions().CurrentMissionNumber(12);
  Tap("Canvas/ContinueGameDialog/Box/WatchVideoButton");
  WatchVideoToTheEnd();
  EXPECT_TRUE(Missions().ContinueGame());
  // The flag is up once the video closes, but completion is checked after the new run has had time
  // to start.
  harness->StepSeconds(0.9);
  EXPECT_TRUE(Missions().IsMissionComplete());
}

}  // namespace
