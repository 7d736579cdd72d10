/*
 * Plays runs on a small generated game and checks how segments are laid, how the ball is steered
 * and scored, and how a run ends or is continued. A test boots a harness on content written to a
 * temporary directory, starts a run by instantiating the "GamePlay" template, steps the world and
 * looks at the objects and managers. A message log stands in the screen switcher's place, so the
 * end of a run shows as the messages it got. Values that shape the start, such as the mission or
 * the last distance, must be set before StartRun; the score is set after it, as a fresh run puts
 * it back to 0.
 */
#include <gtest/gtest.h>

#include <set>

#include "RunContent.h"
#include "balls/BallController.h"
#include "core/CameraFollow.h"
#include "shared/DataStorage.h"
#include "core/GameController.h"
#include "shared/GameManager.h"
#include "shared/MissionManager.h"
#include "platform/ads/DesktopRewardedVideo.h"
#include "platform/content/ContentError.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TextMesh.h"
#include "shared/RunSeed.h"
#include "testing/Harness.h"
#include "core/PlatformController.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// The harness is declared after the directory and so is destroyed first, while its content files
// are still there.
class RunTest : public ::testing::Test {
 protected:
  // The order matters: the scene names the MessageLog component, so it must be registered, and the
  // files written, before the harness is made and loads them.
  void Boot(int segments, float obstacleAt = 0) {
    ComponentRegistry::Instance().Register<MessageLog>("MessageLog");
    WriteRunContent(content.path(), segments, obstacleAt);
    Harness::Options o;
    o.contentDir = content.path();
    o.scene = "Run";
    harness = std::make_unique<Harness>(o);
  }
  // What the screen switcher does for "ActivateGamePlay" true.
  GameController& StartRun() {
    harness->world().Instantiate(*harness->runtime().content().Template("GamePlay"), Vec3(0), Quat(1, 0, 0, 0));
    // The step lets the new run lay its first segment and place its ball; the tests look for both
    // right after this.
    harness->Step();
    return *GameController::Instance();
  }
  // Gives the segments in child order, leaving out the ball, the start floor and the markers,
  // which hang under the same object. The last entry is the segment laid last.
  std::vector<float> SegmentPositions() {
    std::vector<float> z;
    for (Transform* c : GameController::Instance()->transform().children())
      if (c->gameObject().CompareTag("Platform")) z.push_back(c->position().z);
    return z;
  }
  // Null when the run has no ball. A crashed ball is only switched off, so it is still found here
  // and its resting place can be read.
  GameObject* Ball() {
    Transform* ball = GameController::Instance()->transform().Find("Ball");
    return ball ? &ball->gameObject() : nullptr;
  }
  // Null when the video in use is not the desktop one.
  DesktopRewardedVideo* DesktopVideo() {
    return dynamic_cast<DesktopRewardedVideo*>(RewardBasedVideoAd::Instance(harness->world()));
  }
  MessageLog& Messages() { return *harness->Find("Main Camera")->GetComponent<MessageLog>(); }
  GameManager& Game() { return *GameManager::Instance(); }

  TempDir content;
  std::unique_ptr<Harness> harness;
};

// A point is 5 units of distance. 12.5 / 5 = 2.5 goes down to 2 and 17.5 / 5 = 3.5 goes up to 4,
// both to the even neighbour; 7.6 / 5 = 1.52 is no half and gives 2.
TEST(Score, DistancesRoundHalvesToEven) {
  const std::vector<std::pair<float, int>> cases{{12.5f, 2}, {17.5f, 4}, {0, 0}, {2.4f, 0}, {7.6f, 2}, {450, 90}};
  for (auto [distance, score] : cases) EXPECT_EQ(ScoreOfDistance(distance), score) << distance;
}

TEST_F(RunTest, AFreshRunLaysTheFirstSegmentAt300AndTheBallRollsAndScores) {
  Boot(7);
  Game().Score(77);
  GameController& run = StartRun();
  EXPECT_TRUE(GameController::isGameRunning);
  EXPECT_TRUE(MissionManager::startMissionCalculation);
  EXPECT_EQ(SegmentPositions(), (std::vector<float>{300}));
  // The place of the next segment: the first lies at 300, where the start floor ends, and a
  // segment is 300 long.
  EXPECT_EQ(run.PosZ(), 600);
  EXPECT_EQ(Game().Score(), 0) << "a fresh run starts from 0";
  ASSERT_NE(Ball(), nullptr);
  harness->StepSeconds(2.0);
  const float z = Ball()->transform().position().z;
  // Two seconds at mission 1's speed of 25 would be about 50 units; 40 leaves room for the start.
  EXPECT_GT(z, 40.0f);
  // The floor's top is at 0 and the ball's radius is 0.5, so its centre rides at 0.5.
  EXPECT_NEAR(Ball()->transform().position().y, 0.5f, 0.02f) << "rolling on the start floor";
  EXPECT_NEAR(Game().Score(), ScoreOfDistance(z), 2) << "the score follows the distance in ticks of 0.1 s";
  EXPECT_TRUE(Ball()->GetComponent<BallController>()->IsGrounded());
  // The camera follows behind the ball.
  EXPECT_NEAR(harness->Find("Main Camera")->transform().position().z, z - 10, 2.0f);
}

TEST_F(RunTest, SpawnersAppendSegmentsEvery300AndEveryThirdRaisesTheSpeed) {
  Boot(7);
  StartRun();
  BallController& ball = *Ball()->GetComponent<BallController>();
  EXPECT_EQ(ball.Speed(), 25) << "mission 1 starts at 25";
  // Run through three spawners: at 450, 750 and 1050.
  for (int i = 0; i < 200 * 60 && Game().SpawnedPlatforms() < 3; ++i) harness->Step();
  // Also catches a loop that gave up after 12,000 steps. Reaching 1050 at a speed of 25 takes
  // about 42 seconds, some 2,500 steps, so the limit is met only when the ball is stuck.
  EXPECT_EQ(Game().SpawnedPlatforms(), 3);
  EXPECT_EQ(ball.SpeedMilestone(), 29) << "the third segment raises the milestone by 4";
  EXPECT_EQ(Game().LastGameBallSpeed(), 29);
  EXPECT_TRUE(ball.AllowSpeedIncrease());
  std::vector<float> z = SegmentPositions();
  // The first segment at 300 and three more: 600, 900, 1200.
  EXPECT_EQ(z.back(), 1200.0f);
  EXPECT_LE(z.size(), 3u) << "segments left behind remove themselves";
  EXPECT_GE(Game().CurrentPlayerTrackIndex(), 0);
}

// With 29 templates the indices are 0 to 28, and 28 is the bonus. Segments are asked for directly
// and no step is taken, so the ball does not move and the score set by the test stands.
TEST_F(RunTest, SixChoicesInARowNeverRepeatAndTheBonusWaitsForScore500) {
  Boot(29);
  GameController& run = StartRun();
  Game().Score(499);
  // The choice made when the run started counts too, so the check below covers 301 picks.
  std::vector<int> picks{run.SelectedTrackIndexList().back()};
  for (int i = 0; i < 300; ++i) {
    run.SpawnPlateform();
    picks.push_back(run.SelectedTrackIndexList().back());
  }
  // Slides a window of six over the picks; a set of fewer than six means that one came twice.
  for (size_t i = 0; i + 6 <= picks.size(); ++i) {
    std::set<int> six(picks.begin() + static_cast<long>(i), picks.begin() + static_cast<long>(i) + 6);
    ASSERT_EQ(six.size(), 6u) << "at " << i;
  }
  EXPECT_EQ(std::count(picks.begin(), picks.end(), 28), 0);
  // One point more than before: the bonus is allowed from exactly 500.
  Game().Score(500);
  int bonus = 0;
  for (int i = 0; i < 300; ++i) {
    run.SpawnPlateform();
    bonus += run.SelectedTrackIndexList().back() == 28;
  }
  EXPECT_GT(bonus, 0);
}

// The refusal comes from loading the content, so Boot itself throws and no run is started. Exactly
// one problem is expected, which also shows that the rest of the generated content is accepted.
TEST_F(RunTest, FewerThanSevenSegmentTemplatesAreRefusedAtLoad) {
  try {
    Boot(6);
    FAIL() << "six segment templates were taken";
  } catch (const ContentError& e) {
    ASSERT_EQ(e.problems().size(), 1u);
    EXPECT_NE(e.problems()[0].find("templates/GamePlay.json: GamePlay: component GameController: field \"plateformPrefs\": "
                                   "needs at least 7 items, got 6"),
              std::string::npos)
        << e.problems()[0];
  }
}

TEST_F(RunTest, MarkersStandAtTheLastAttemptAndAtTheBestScore) {
  Boot(7);
  // A best score of 200 stands at 200 * 5 = 1000 units. The run has laid track up to 600 at its
  // start, so this marker has to wait until the track reaches it.
  DataStorage::StoreBestScore(200);
  Game().LastTravelDistance(450);  // the previous attempt ended at 450 (score 90)
  GameController& run = StartRun();
  GameObject& last = *harness->Find("GamePlay/LastScore");
  GameObject& best = *harness->Find("GamePlay/BestScore");
  EXPECT_TRUE(last.activeSelf());
  EXPECT_EQ(last.transform().position().z, 450);
  EXPECT_EQ(last.transform().position().y, 3) << "x and y kept";
  EXPECT_EQ(harness->Find("GamePlay/LastScore/Text")->GetComponent<TextMesh>()->text, "90");
  EXPECT_FALSE(best.activeSelf()) << "1000 lies beyond 600";
  run.SpawnPlateform();  // posZ 900
  EXPECT_FALSE(best.activeSelf());
  run.SpawnPlateform();  // posZ 1200
  EXPECT_TRUE(best.activeSelf());
  EXPECT_EQ(best.transform().position().z, 1000);
  EXPECT_EQ(harness->Find("GamePlay/BestScore/Text")->GetComponent<TextMesh>()->text, "200");
}

TEST_F(RunTest, NoLastScoreMarkerWhenThePreviousAttemptEndedAtTheBest) {
  Boot(7);
  // 90 points are 450 units, just where the previous attempt ended, so both markers would stand in
  // one place; the best score's is the one shown.
  DataStorage::StoreBestScore(90);
  Game().LastTravelDistance(450);
  StartRun();
  EXPECT_FALSE(harness->Find("GamePlay/LastScore")->activeSelf());
  EXPECT_TRUE(harness->Find("GamePlay/BestScore")->activeSelf());
}

TEST_F(RunTest, AnObstacleEndsTheRunAndTheResultsFollowHalfASecondLater) {
  Boot(7, 20);  // a wall 20 units into the first segment, at 320
  // Has to be set before the run starts: only Seg0 has the wall, so another first segment would
  // let the ball roll on.
  RunSeed::next = 1;  // a run seed that lays Seg0 first
  StartRun();
  for (int i = 0; i < 60 * 30 && GameController::isGameRunning; ++i) harness->Step();
  ASSERT_FALSE(GameController::isGameRunning);
  EXPECT_FALSE(Ball()->activeSelf()) << "the crashed ball switches itself off";
  // The wall is 1 deep around 320, so its face is at 319.5 and a ball of radius 0.5 meets it with
  // its centre near 319; the tolerance covers that.
  EXPECT_NEAR(Ball()->transform().position().z, 319.5f, 1.0f);
  EXPECT_TRUE(Messages().got.empty());
  // The two waits close in on the half second from both sides: nothing at 0.45 s, the message by
  // 0.55 s.
  harness->StepSeconds(0.45);
  EXPECT_TRUE(Messages().got.empty());
  harness->StepSeconds(0.1);
  EXPECT_EQ(Messages().got, (std::vector<std::string>{"ActivateGameOverPanel true"}))
      << "a first run with no best score is not worth continuing";
  EXPECT_EQ(SegmentPositions().size(), 1u) << "the crashed ball inside its segment does not remove it";
}

TEST_F(RunTest, ABallThatFallsOffTheTrackEndsTheRunAsACrashDoes) {
  Boot(7);
  StartRun();
  harness->StepSeconds(0.5);
  ASSERT_TRUE(GameController::isGameRunning);
  Rigidbody& body = *Ball()->GetComponent<Rigidbody>();
  // The floor reaches down to -1 and the ball's top is now at -1.5, so the two do not touch and
  // the ball is not pushed back up.
  body.SetPosition(Vec3(0, -2, body.position().z));  // under the floor, nothing to land on
  for (int i = 0; i < 60 * 5 && GameController::isGameRunning; ++i) harness->Step();
  EXPECT_FALSE(GameController::isGameRunning);
  EXPECT_FALSE(Ball()->activeSelf());
  // The run ends near the limit; the extra unit is slack for where the ball stands when it is
  // switched off.
  EXPECT_LT(Ball()->transform().position().y, BallController::kFallenBelow + 1);
  harness->StepSeconds(0.6);
  EXPECT_EQ(Messages().got, (std::vector<std::string>{"ActivateGameOverPanel true"}));
}

struct ContinueCase {
  int score, best, mission;
  bool alreadyContinued;
  const char* message;
};

// A continuation is worth offering from half of the best score on, or in mission 12 whatever the
// score. 60 of 120 is 50 % and passes, 59 of 120 is 49 % and does not. It also takes a loaded
// video and a run not continued before.
TEST_F(RunTest, TheContinueDialogIsOfferedWhenWorthItAVideoIsLoadedAndTheRunWasNotContinued) {
  const std::vector<ContinueCase> cases{
      {60, 120, 1, false, "ActivateGameContinueDialog true"},  // 50 %
      {59, 120, 1, false, "ActivateGameOverPanel true"},       // 49 %
      {2, 3, 1, false, "ActivateGameContinueDialog true"},     // 66 %
      {1, 3, 1, false, "ActivateGameOverPanel true"},          // 33 %
      {0, 0, 12, false, "ActivateGameContinueDialog true"},    // mission 12, whatever the score
      {60, 120, 1, true, "ActivateGameOverPanel true"},        // continued once already
      {30'000'000, 40'000'000, 1, false, "ActivateGameContinueDialog true"},  // 75 %, past where score * 100 wraps
      {2'000'000'000, 2'100'000'000, 1, false, "ActivateGameContinueDialog true"},
      {1'000'000'000, 2'100'000'000, 1, false, "ActivateGameOverPanel true"},  // 47 %
  };
  Boot(7);
  harness->StepSeconds(1.5);  // the desktop video has loaded
  for (const ContinueCase& c : cases) {
    // A new run for each row. The row's values are set after the start, which would reset the
    // score, and no step is taken before GameOver, which would let the distance change it.
    StartRun();
    DataStorage::StoreBestScore(c.best);
    MissionManager::Instance()->CurrentMissionNumber(c.mission);
    Game().AlreadyGameContinued(c.alreadyContinued);
    auto* video = DesktopVideo();
    ASSERT_NE(video, nullptr);
    // Checked for each row: without a loaded video every row would end in the results, and those
    // expecting them would pass for the wrong reason.
    ASSERT_EQ(video->state() == DesktopRewardedVideo::State::Ready, true);
    Game().Score(c.score);
    GameController::Instance()->GameOver();
    harness->StepSeconds(0.6);
    ASSERT_FALSE(Messages().got.empty());
    EXPECT_EQ(Messages().got.back(), c.message) << c.score << "/" << c.best << " mission " << c.mission;
    // The log belongs to the camera and outlives the run, so it is emptied here. The step after
    // Destroy lets the old run go before the next one starts.
    Messages().got.clear();
    harness->world().Destroy(GameController::Instance()->gameObject());
    harness->Step();
  }
}

TEST_F(RunTest, WithoutALoadedVideoTheResultsFollowEvenWhenAContinuationIsWorthIt) {
  Boot(7);
  // Set before any time passes, so that the first load already fails. 90 of 100 would otherwise be
  // worth a continuation.
  DesktopVideo()->settings().failLoads = true;
  harness->StepSeconds(1.5);
  StartRun();
  DataStorage::StoreBestScore(100);
  Game().Score(90);
  GameController::Instance()->GameOver();
  harness->StepSeconds(0.6);
  EXPECT_EQ(Messages().got, (std::vector<std::string>{"ActivateGameOverPanel true"}));
}

TEST_F(RunTest, StartSpeedFollowsTheMission) {
  Boot(7);
  // The pairs stand on either side of each change: 25 up to mission 3, 30 for missions 4 to 7, 35
  // from 8 on. The template's own start speed of 35 does not decide it.
  const std::vector<std::pair<int, float>> cases{{3, 25}, {4, 30}, {7, 30}, {8, 35}};
  for (auto [mission, speed] : cases) {
    MissionManager::Instance()->CurrentMissionNumber(mission);
    StartRun();
    EXPECT_EQ(Ball()->GetComponent<BallController>()->Speed(), speed) << "mission " << mission;
    harness->world().Destroy(GameController::Instance()->gameObject());
    harness->Step();
  }
}

TEST_F(RunTest, ASwipeSteersByTheFingersTravelAndTheSideLimitHolds) {
  Boot(7);
  StartRun();
  harness->TouchBegan({270, 300});
  // One step with the finger down but still gives a position to compare with before the steering
  // begins.
  harness->Step();
  const float x0 = Ball()->transform().position().x;
  for (int i = 0; i < 20; ++i) {
    harness->TouchMoved({270.0f + 10.0f * static_cast<float>(i + 1), 300});
    harness->Step();
  }
  EXPECT_GT(Ball()->transform().position().x, x0 + 0.5f) << "moving the finger right steers right";
  harness->Step(30);  // finger held still: no more steering
  const float held = Ball()->transform().position().x;
  harness->Step(10);
  EXPECT_NEAR(Ball()->transform().position().x, held, 0.01f);
  // The finger goes on to the right from 470 to 539, more than is needed to bring the ball to the
  // limit; 4 is the template's ballHorzRange.
  for (int i = 0; i < 60; ++i) {
    harness->TouchMoved({480.0f + static_cast<float>(i), 300});
    harness->Step();
  }
  EXPECT_LE(Ball()->transform().position().x, 4.0f + 1e-3f) << "never past the lane's edge";
  // The finger is lifted before the keys are tried, so that the key alone steers.
  harness->TouchEnded({540, 300});
  harness->Step();

  // Holding the left key steers back; releasing stops it.
  harness->input().InjectKey(Key::Left, true);
  harness->Step(30);
  const float afterKey = Ball()->transform().position().x;
  EXPECT_LT(afterKey, 4.0f - 0.5f);
  harness->input().InjectKey(Key::Left, false);
  // Two steps let the release take effect before the resting place is noted.
  harness->Step(2);
  const float released = Ball()->transform().position().x;
  harness->Step(10);
  EXPECT_NEAR(Ball()->transform().position().x, released, 0.01f);
}

TEST_F(RunTest, DiamondsArePlacedAtTheirPointsAndCollectedOnlyByThePlayer) {
  Boot(7);
  StartRun();
  Transform* segment = nullptr;
  for (Transform* c : GameController::Instance()->transform().children())
    if (c->gameObject().CompareTag("Platform")) segment = c;
  ASSERT_NE(segment, nullptr);
  Transform* parent = segment->Find("Diamonds");
  ASSERT_EQ(parent->childCount(), 2);
  // The points lie 40 and 80 into the segment, which starts at 300: 340 and 380.
  EXPECT_EQ(parent->GetChild(0).position(), Vec3(0, 0.5f, 340));
  EXPECT_EQ(parent->GetChild(1).position(), Vec3(2, 0.5f, 380));
  Game().CollectedDiamonds(10);
  MissionManager::Instance()->CurrentMissionNumber(2);
  // Roll through the first diamond, lying straight ahead at x 0.
  for (int i = 0; i < 60 * 30 && Ball()->transform().position().z < 342; ++i) harness->Step();
  EXPECT_EQ(Game().CurrentGameDiamonds(), 1) << "mission 2 counts the run's diamonds";
  // A little more than the 0.4 s after which a collected diamond goes.
  harness->StepSeconds(0.5);
  EXPECT_EQ(parent->childCount(), 1) << "a collected diamond is gone 0.4 s later";
}

// What a continuation needs is kept in GameManager, so it outlasts the run that is destroyed here.
// The score and the distance are separate values: 120 points would be 600 units, and 640 is set on
// purpose to tell them apart.
TEST_F(RunTest, AContinuationRepeatsTheCrashSegmentKeepsTheScoreAndResumesTheSpeed) {
  Boot(7);
  StartRun();
  Game().Score(120);
  Game().LastTravelDistance(640);
  Game().CurrentPlayerTrackIndex(4);
  Game().LastGameBallSpeed(37);
  Game().CurrentGameJumpers(2);
  harness->world().Destroy(GameController::Instance()->gameObject());
  harness->Step();
  // Set after the old run is gone and just before the new one starts; starting the run uses the
  // flag up, so a later run is a fresh one.
  Game().IsGameContinue(true);
  GameController& again = StartRun();
  EXPECT_FALSE(Game().IsGameContinue());
  EXPECT_EQ(again.SelectedTrackIndexList().size(), 0u) << "the repeated segment is not a random choice";
  Transform* first = nullptr;
  for (Transform* c : again.transform().children())
    if (c->gameObject().CompareTag("Platform")) first = c;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "Seg4");
  // The index is carried over along with the template, so a second crash in this segment would
  // still name the right one.
  EXPECT_EQ(first->gameObject().GetComponent<PlatformController>()->PlatformIndex(), 4);
  EXPECT_EQ(first->position().z, 300);
  EXPECT_EQ(Game().LastGameScore(), 120);
  EXPECT_EQ(Game().LastGameTravelDistance(), 640);
  EXPECT_EQ(Game().CurrentGameJumpers(), 2);
  EXPECT_EQ(Ball()->GetComponent<BallController>()->Speed(), 37);
  harness->StepSeconds(0.5);
  EXPECT_GE(Game().Score(), 120) << "the score goes on from where it stood";
}

// Maps -4..4 onto -2..2, which halves the value. 6 lies outside the first range and still gives 3:
// the result is not held to the second range.
TEST(CameraFollowMath, TheCameraMovesSidewaysHalfAsFarAsTheBall) {
  const std::vector<std::pair<float, float>> cases{{2, 1}, {-4, -2}, {6, 3}, {0, 0}};
  for (auto [ball, camera] : cases) EXPECT_FLOAT_EQ(CameraFollow::ReMap(ball, -4, 4, -2, 2), camera) << ball;
}

}  // namespace
