#include <gtest/gtest.h>

#include "GameScene.h"
#include "platform/engine/Application.h"
#include "platform/render/Material.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using T = ScreenController::SceneType;

// The whole game from its first scene, played through taps: the splash, the menu, a run lost on
// the track, its continuation for a video, the results with the mission paid, and a retry.
class WholeLoopTest : public GameScene {
 protected:
  std::string Hud(const char* line) { return TextOf(std::string("Canvas/GameHUDPanel/") + line); }
  std::string Results(const char* line) { return TextOf(std::string("Canvas/GameOverPanel/") + line); }
  // Rolls on until the ball meets an obstacle of the track (at most `seconds`), else a wall.
  void RollToACrash(double seconds) {
    for (int i = 0; i < seconds * 60 && GameController::isGameRunning; ++i) harness->Step();
    if (GameController::isGameRunning) CrashIntoAWall();
  }
  std::shared_ptr<void> TrackLook() {
    std::string error;
    return harness->runtime().assets().Get<Material>("Track", error)->mainTexture;
  }
};

TEST_F(WholeLoopTest, SplashMenuRunContinuationResultsMissionAndRetry) {
  // A player on mission 12, "continue a lost run", with nothing else stored.
  Boot("Loading", [] { DataStorage::StoreCurrentMissionNumber(12); });
  harness->Step(2);
  ASSERT_EQ(world().GetService<Application>()->activeScene(), "Game");
  EXPECT_TRUE(Shown("Canvas/SplashPanel"));
  ToMainMenu();
  EXPECT_EQ(TextOf("Canvas/MainMenuPanel/TopBar/Diamonds"), "0");
  EXPECT_EQ(TextOf("Canvas/MainMenuPanel/Best/BestScore"), "0");
  EXPECT_FALSE(Shown("Canvas/MainMenuPanel/Buttons/BallsButton/Notice"));

  // A tap on a button starts nothing; a tap on the background starts the run.
  Tap("Canvas/MainMenuPanel/Buttons/RateButton");
  harness->StepSeconds(0.6);
  EXPECT_EQ(Runs(), 0);
  CloseNotice("Opening the store page");
  StartRunFromMenu();
  EXPECT_EQ(ScreenController::sceneType, T::GAME_PLAY);
  EXPECT_EQ(Hud("MissionNumber"), "Mission - 12");
  EXPECT_EQ(Hud("Diamonds"), "0");
  harness->StepSeconds(2);
  EXPECT_EQ(Hud("Score"), std::to_string(Game().Score()));
  EXPECT_GT(Game().Score(), 0);
  EXPECT_EQ(Hud("MissionStatus"), "Use Life - Continue Game");

  // Lost on the track: in mission 12 the continuation is offered whatever the score.
  RollToACrash(60);
  const int firstScore = Game().Score();
  harness->StepSeconds(0.55);
  ASSERT_TRUE(Shown("Canvas/ContinueGameDialog"));
  Tap("Canvas/ContinueGameDialog/Box/WatchVideoButton");
  WatchVideoToTheEnd();
  harness->StepSeconds(0.6);
  ASSERT_EQ(Runs(), 1);
  EXPECT_FALSE(Shown("Canvas/ContinueGameDialog"));
  EXPECT_TRUE(Shown("Canvas/GameHUDPanel"));
  harness->StepSeconds(0.5);
  EXPECT_TRUE(Missions().IsMissionComplete()) << "the continuation met mission 12";
  EXPECT_GE(Game().Score(), firstScore) << "the score goes on from the crash";

  // Lost again: straight to the results, which store the balance and the new best.
  RollToACrash(60);
  const int secondScore = Game().Score();
  const std::string balanceOnHud = Hud("Diamonds");
  harness->StepSeconds(0.55);
  EXPECT_FALSE(Shown("Canvas/ContinueGameDialog")) << "a run is continued once";
  ASSERT_TRUE(Shown("Canvas/GameOverPanel"));
  EXPECT_FALSE(Shown("Canvas/GameHUDPanel"));
  EXPECT_EQ(Results("ScoreBox/Score"), std::to_string(secondScore));
  EXPECT_EQ(Results("ScoreBox/BestScore"), "New Best: " + std::to_string(secondScore));
  EXPECT_TRUE(Shown("Canvas/GameOverPanel/ScoreBox/Crown"));
  EXPECT_EQ(DataStorage::RetrieveBestScore(), secondScore);
  EXPECT_EQ(std::to_string(DataStorage::RetrieveCollectedDiamonds()), balanceOnHud);
  EXPECT_EQ(Results("BallsButton/Diamonds"), balanceOnHud);
  EXPECT_EQ(Results("MissionBox/MissionNumber"), "Mission - 12");
  EXPECT_EQ(Results("MissionBox/MissionDesc"), "Use Life - Continue Game");

  // The mission's dialog pays and advances; retry is refused until then.
  Tap("Canvas/GameOverPanel/RetryButton");
  EXPECT_EQ(Runs(), 1) << "the lost run is still there: the retry was refused";
  harness->StepSeconds(2);
  ASSERT_TRUE(Shown("Canvas/MissionCompleteDialog"));
  EXPECT_EQ(TextOf("Canvas/MissionCompleteDialog/Box/MissionNumber"), "Mission - 12");
  EXPECT_EQ(TextOf("Canvas/MissionCompleteDialog/Box/Reward"), "You earned 50 Diamonds");
  const int balance = std::stoi(balanceOnHud) + 50;
  EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), balance);
  EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 13);
  Tap("Canvas/MissionCompleteDialog/Box/GotItButton");
  harness->StepSeconds(2);
  EXPECT_EQ(Results("MissionBox/MissionNumber"), "Mission - 13");
  EXPECT_EQ(Results("MissionBox/MissionDesc"), "Collect 25 Diamonds");
  EXPECT_EQ(Results("BallsButton/Diamonds"), std::to_string(balance));

  // Retry: a fresh run from 0 on the next mission, under a newly drawn track look.
  const auto lookBefore = TrackLook();
  const ObjectRef lostRun = GameController::Instance()->gameObject().ref();
  Tap("Canvas/GameOverPanel/RetryButton");
  harness->StepSeconds(0.6);
  EXPECT_FALSE(lostRun);
  ASSERT_EQ(Runs(), 1);
  EXPECT_FALSE(Shown("Canvas/GameOverPanel"));
  EXPECT_EQ(Hud("Score"), "0");
  EXPECT_EQ(Hud("MissionNumber"), "Mission - 13");
  EXPECT_EQ(Hud("Diamonds"), std::to_string(balance));
  EXPECT_NE(TrackLook(), lookBefore) << "this seed draws another theme";
  harness->StepSeconds(0.5);
  EXPECT_EQ(Hud("MissionStatus").rfind("Collect Diamonds - ", 0), 0u) << Hud("MissionStatus");

  // Lost a third time: the offer follows the rule, and left alone it gives way to the results.
  RollToACrash(60);
  const int thirdScore = Game().Score();
  harness->StepSeconds(0.55);
  const bool offered = thirdScore * 100 / secondScore >= 50;
  EXPECT_EQ(Shown("Canvas/ContinueGameDialog"), offered) << thirdScore << " against " << secondScore;
  if (offered) harness->StepSeconds(5.1);
  ASSERT_TRUE(Shown("Canvas/GameOverPanel"));
  EXPECT_EQ(Results("ScoreBox/BestScore"),
            (thirdScore > secondScore ? "New Best: " : "Best: ") + std::to_string(std::max(thirdScore, secondScore)));
}

}  // namespace

namespace {

// The game quit with the mission-complete dialog still open: the reward and the next mission
// were stored when it opened, and the next launch reads both.
TEST(QuitWithTheDialogOpen, KeepsThePaidRewardAndTheAdvancedMission) {
  TempDir data;
  RuntimeOptions o;
  o.dataDir = data.path();
  o.seed = 1;
  {
    GameRuntime game(o);
    World& world = game.world();
    world.GetService<Input>()->SetScreenSize(540, 960);
    ASSERT_TRUE(game.LoadScene("Game"));
    Step(world, 400);  // the splash and the menu, which loads mission 1 and a balance of 0
    MissionManager::Instance()->IsMissionComplete(true);
    SendScreenMessage(world, "ActivateMainMenuPanel", false);
    SendScreenMessage(world, "ActivateGameOverPanel", true);
    StepSeconds(world, 2.1);
    ASSERT_TRUE(world.Find("Canvas/MissionCompleteDialog")->activeSelf());
  }  // quit here, dialog open
  GameRuntime again(o);
  EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), 10);
  EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 2);
}

}  // namespace
