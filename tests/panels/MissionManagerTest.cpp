/*
 * Checks the mission tracker: how often it evaluates, what it writes on the HUD's status line, and
 * when it marks a mission complete. The tests set counts and flags on the game and mission
 * objects, switch on startMissionCalculation, step the harness and read the results back.
 * Evaluation needs that switch on, the current mission not yet complete, and more than 0.2 s of
 * game time gathered, so most tests use EvaluateOnce, whose single long frame is enough. Moving to
 * another mission takes two calls, one for the number and one to clear the completion flag. The
 * remaining tests compare mission numbers with their descriptions, without stepping any frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "MissionScene.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using MissionManagerTest = MissionScene;

// Counts evaluations: before every frame the score takes a new value, so every evaluation
// writes a status line of its own. Mission 28's target is far away, so nothing completes.
int CountEvaluations(Harness& h, int frames, double dt) {
  const Text& status = *h.Find("Canvas/HUD/MissionStatus")->GetComponent<Text>();
  int evaluations = 0;
  std::string last = status.text();
  // The text is compared once per frame, so the count rises by at most one for each. Scores run
  // from 1 to the number of frames, at most 600 in these tests, far below mission 28's 5000;
  // reaching the target would freeze the line and stop the count.
  for (int i = 0; i < frames; ++i) {
    GameManager::Instance()->Score(i + 1);
    h.Step(1, dt);
    if (status.text() != last) ++evaluations;
    last = status.text();
  }
  return evaluations;
}

// One frame rhythm and the evaluations it must give: dt is the length of a frame in seconds before
// timeScale is applied, and frames is how many of them are stepped.
struct Cadence {
  const char* name;
  double dt;
  int frames;
  float timeScale;
  int evaluations;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const Cadence& c, std::ostream* os) { *os << c.name; }

// MissionScene is already a ::testing::Test, so only the parameter interface is added; deriving
// from TestWithParam as well would bring in a second Test base.
class MissionCadenceTest : public MissionScene, public ::testing::WithParamInterface<Cadence> {};

TEST_P(MissionCadenceTest, EvaluatesOnceMoreThanTwoTenthsOfGameTimeHaveGatheredAndDropsTheExcess) {
  const Cadence& c = GetParam();
  missions->CurrentMissionNumber(28);
  MissionManager::startMissionCalculation = true;
  // Set once the scene is up and before any counted frame, so the whole count runs at this scale.
  harness->world().time().timeScale = c.timeScale;
  EXPECT_EQ(CountEvaluations(*harness, c.frames, c.dt), c.evaluations);
}

// Each expected count is the number of frames divided by the frames one evaluation takes: 8 / 1,
// 20 / 2 and 30 / 3. The names become part of the test names, so they must be unique and hold no
// spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Frames, MissionCadenceTest,
    ::testing::Values(
        // Every quarter-second frame is over 0.2 s by itself.
        Cadence{"QuarterSecondFrames", 0.25, 8, 1, 8},
        // 0.3 s gathered in two frames; keeping the 0.1 s excess would give 15 in these 3 s.
        Cadence{"ExcessIsDropped", 0.15, 20, 1, 10},
        // Two tenths are exactly 0.2 s, which is not more than 0.2 s: the third frame evaluates.
        Cadence{"ExactlyTwoTenthsWaits", 0.1, 30, 1, 10},
        // A rewarded video holds the game time at 0: nothing gathers at all.
        Cadence{"TimeScaleZeroStandsStill", 0.25, 40, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionManagerTest, AtSixtyFramesASecondNeverMoreThanFiveEvaluationsASecond) {
  missions->CurrentMissionNumber(28);
  MissionManager::startMissionCalculation = true;
  // Twelve frames of a sixtieth come to 0.2 s, where rounding decides whether the limit is passed,
  // so an evaluation takes 12 or 13. That gives 600 / 12 = 50 at most and 600 / 13 = 46 at least,
  // and the lower bound leaves one to spare.
  const int evaluations = CountEvaluations(*harness, 600, kFrame);  // 10 s
  EXPECT_LE(evaluations, 50);
  EXPECT_GE(evaluations, 45) << "12 or 13 frames per evaluation";
}

TEST_F(MissionManagerTest, NothingIsEvaluatedBeforeTheFirstRunStarts) {
  // Already far over mission 1's target of 100, so only the switch keeps the mission from
  // completing.
  game->Score(500);
  harness->StepSeconds(2);
  EXPECT_EQ(Status(), "Good luck!");
  EXPECT_FALSE(missions->IsMissionComplete());

  MissionManager::startMissionCalculation = true;
  // If the two seconds above had been gathered, the first of these frames would evaluate. Two more
  // frames make 13, or 0.217 s, which is over the limit.
  harness->Step(11);  // 0.183 s
  EXPECT_EQ(Status(), "Good luck!") << "no time gathered before the run started";
  harness->Step(2);
  EXPECT_EQ(Status(), "Score Points - 500 / 100");
  EXPECT_TRUE(missions->IsMissionComplete());
}

TEST_F(MissionManagerTest, AFreshInstallationIsOnMissionOneAndShowsTheScoreAgainstOneHundred) {
  EXPECT_EQ(missions->CurrentMissionNumber(), 1);
  MissionManager::startMissionCalculation = true;
  EvaluateOnce();
  // The status line and the mission's description are separate texts: this one carries the running
  // count, the message below only the goal.
  EXPECT_EQ(Status(), "Score Points - 0 / 100");
  EXPECT_EQ(missions->GetCurrentMissionMessage(), "Score 100 Points");
}

TEST_F(MissionManagerTest, ACompleteMissionFreezesItsLineUntilTheRewardAdvancesTheChain) {
  MissionManager::startMissionCalculation = true;
  // Four over the target, which shows that the line gives the real count and does not stop at 100.
  game->Score(104);
  EvaluateOnce();
  EXPECT_TRUE(missions->IsMissionComplete());
  EXPECT_EQ(Status(), "Score Points - 104 / 100") << "the line that completes shows the count that made it";

  // A new score makes a stray evaluation visible: it would rewrite the line with 350.
  game->Score(350);
  harness->StepSeconds(3);
  EXPECT_EQ(Status(), "Score Points - 104 / 100") << "no evaluation while complete and unpaid";

  // The dialog pays and advances the chain. No time gathered while the mission waited, so the
  // next evaluation needs more than 0.2 s again.
  missions->CurrentMissionNumber(2);
  // Evaluation stays stopped while this flag is set, so changing the number alone would not set
  // the new mission going.
  missions->IsMissionComplete(false);
  game->CurrentGameDiamonds(3);
  // Time left over from the three seconds of waiting would make this 0.1 s frame evaluate. With
  // none, it takes the next frame too: 0.1 + 0.15 = 0.25 s, although neither is long enough by
  // itself.
  harness->Step(1, 0.1);
  EXPECT_EQ(Status(), "Score Points - 104 / 100");
  harness->Step(1, 0.15);
  EXPECT_EQ(Status(), "Collect Diamonds - 3 / 5") << "evaluation resumes within 0.2 s with the new mission";
  EXPECT_FALSE(missions->IsMissionComplete());
}

TEST_F(MissionManagerTest, MissionTwentyFourCompletesAtTheFirstEvaluationAfterTwentyThreeIsPaid) {
  MissionManager::startMissionCalculation = true;
  missions->CurrentMissionNumber(23);
  // Exactly the count mission 23 asks for.
  game->CurrentGameJumpers(25);
  EvaluateOnce();
  ASSERT_TRUE(missions->IsMissionComplete());
  missions->CurrentMissionNumber(24);
  missions->IsMissionComplete(false);
  // Nothing is raised for mission 24: it has no count to reach, so its first evaluation both
  // writes the line and completes it.
  EvaluateOnce();
  EXPECT_TRUE(missions->IsMissionComplete());
  EXPECT_EQ(Status(), "Free Gift! Claim Your Diamonds");
  EXPECT_EQ(missions->GetCurrentMissionMessage(), "Collect a free gift of diamonds");
}

TEST_F(MissionManagerTest, ABallUnlockedWhileMissionSevenWaitsForItsRewardCountsTowardsMissionFourteen) {
  MissionManager::startMissionCalculation = true;
  missions->CurrentMissionNumber(7);
  missions->UnlockNewBallCounter(1);
  EvaluateOnce();
  ASSERT_TRUE(missions->IsMissionComplete());
  EXPECT_EQ(missions->UnlockNewBallCounter(), 0) << "mission 7 clears the counter as it completes";

  // Set after mission 7 cleared the counter and before its completion flag is reset. From here on
  // nothing may clear it, or this ball would be lost to mission 14.
  missions->UnlockNewBallCounter(1);  // unlocked on the results panel before the dialog opened
  // Passes through every number in between with no frame stepped, so this shows that setting the
  // number leaves the counter alone.
  for (int m = 8; m <= 14; ++m) missions->CurrentMissionNumber(m);
  missions->IsMissionComplete(false);
  // The call without an argument reads the counter and the one with an argument sets it, so this
  // adds one ball: 1 + 1 = 2.
  missions->UnlockNewBallCounter(missions->UnlockNewBallCounter() + 1);
  EvaluateOnce();
  EXPECT_FALSE(missions->IsMissionComplete()) << "two of three";
  EXPECT_EQ(Status(), "Unlock 3 New Balls");
  missions->UnlockNewBallCounter(missions->UnlockNewBallCounter() + 1);
  EvaluateOnce();
  EXPECT_TRUE(missions->IsMissionComplete());
  EXPECT_EQ(missions->UnlockNewBallCounter(), 3) << "mission 14 leaves the counter as it is";
}

// One evaluation of one mission from a given state.
struct KindCase {
  const char* name;
  int mission;
  // Brings the scene's live objects into the state to be evaluated, before the switch is turned
  // on.
  std::function<void(GameManager&, MissionManager&)> raise;
  const char* status;  // null: the line is not written
  bool complete;
  // Left empty, the counter is not checked; the ball missions give a value, as mission 7 clears
  // the counter on completing and mission 14 keeps it.
  std::optional<int> counterAfter = std::nullopt;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class MissionKindTest : public MissionScene, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MissionKindTest, OneEvaluationWritesTheLineThenCompletesAtTheTarget) {
  const KindCase& c = GetParam();
  // Number, state and switch are all in place before the one frame is stepped, so the evaluation
  // sees the finished state.
  missions->CurrentMissionNumber(c.mission);
  c.raise(*game, *missions);
  MissionManager::startMissionCalculation = true;
  EvaluateOnce();
  // With no line expected, the text must still be the one the scene was built with, which shows
  // that nothing was written over it.
  EXPECT_EQ(Status(), c.status ? c.status : "Good luck!");
  EXPECT_EQ(missions->IsMissionComplete(), c.complete);
  if (c.counterAfter) {
    EXPECT_EQ(missions->UnlockNewBallCounter(), *c.counterAfter);
  }
}

// These helpers build the raise functions. The cases are made before any scene exists, so the
// managers come in as parameters when the test runs, and v is captured by value because the helper
// has returned long before then.
auto Score(int v) { return [v](GameManager& g, MissionManager&) { g.Score(v); }; }
auto Diamonds(int v) { return [v](GameManager& g, MissionManager&) { g.CurrentGameDiamonds(v); }; }
auto Jumpers(int v) { return [v](GameManager& g, MissionManager&) { g.CurrentGameJumpers(v); }; }
auto Unlocked(int v) { return [v](GameManager&, MissionManager& m) { m.UnlockNewBallCounter(v); }; }
auto Nothing() { return [](GameManager&, MissionManager&) {}; }
// Every count and flag raised at once: what completes is only the current mission's own.
auto Everything() {
  return [](GameManager& g, MissionManager& m) {
    g.Score(100000);
    g.CurrentGameDiamonds(1000);
    g.CurrentGameJumpers(1000);
    m.UnlockNewBallCounter(10);
    m.UseLightModeGame(true);
    m.ContinueGame(true);
    m.ShareScorePage(true);
    m.FacebookLike(true);
    m.UnlockTwitterBall(true);
  };
}

// Count missions are tried just below and at their target, such as 99 and 100 for mission 1, and
// 101 diamonds of 100 shows a count going past it. Other rows raise something the current mission
// does not ask for, which must leave it incomplete. The last four use numbers outside 1 to 28 with
// everything raised: no line may be written and nothing may complete.
INSTANTIATE_TEST_SUITE_P(
    Missions, MissionKindTest,
    ::testing::Values(
        KindCase{"Score99Of100", 1, Score(99), "Score Points - 99 / 100", false},
        KindCase{"Score100Of100", 1, Score(100), "Score Points - 100 / 100", true},
        KindCase{"Score749Of750", 16, Score(749), "Score Points - 749 / 750", false},
        KindCase{"Score5000Of5000", 28, Score(5000), "Score Points - 5000 / 5000", true},
        KindCase{"Diamonds4Of5", 2, Diamonds(4), "Collect Diamonds - 4 / 5", false},
        KindCase{"Diamonds5Of5", 2, Diamonds(5), "Collect Diamonds - 5 / 5", true},
        KindCase{"Diamonds99Of100", 26, Diamonds(99), "Collect Diamonds - 99 / 100", false},
        KindCase{"Diamonds101Of100", 26, Diamonds(101), "Collect Diamonds - 101 / 100", true},
        KindCase{"Jumpers4Of5", 3, Jumpers(4), "Use Jumper - 4 / 5", false},
        KindCase{"Jumpers5Of5", 3, Jumpers(5), "Use Jumper - 5 / 5", true},
        KindCase{"Jumpers50Of50", 27, Jumpers(50), "Use Jumper - 50 / 50", true},
        KindCase{"ScoreDoesNotCountForDiamonds", 5, Score(5000), "Collect Diamonds - 0 / 10", false},
        KindCase{"DiamondsDoNotCountForJumpers", 6, Diamonds(50), "Use Jumper - 0 / 10", false},
        KindCase{"UnlockNoneOf1", 7, Unlocked(0), "Unlock New Ball", false, 0},
        KindCase{"Unlock1Of1ClearsTheCounter", 7, Unlocked(1), "Unlock New Ball", true, 0},
        KindCase{"Unlock2Of3", 14, Unlocked(2), "Unlock 3 New Balls", false, 2},
        KindCase{"Unlock3Of3KeepsTheCounter", 14, Unlocked(3), "Unlock 3 New Balls", true, 3},
        KindCase{"LightModeNotUsed", 10, Nothing(), "Use Light Mode in Game", false},
        KindCase{"LightModeUsed", 10, [](GameManager&, MissionManager& m) { m.UseLightModeGame(true); },
                 "Use Light Mode in Game", true},
        KindCase{"ContinueGame", 12, [](GameManager&, MissionManager& m) { m.ContinueGame(true); },
                 "Use Life - Continue Game", true},
        KindCase{"ShareScorePage", 15, [](GameManager&, MissionManager& m) { m.ShareScorePage(true); },
                 "Share Your Score Page", true},
        KindCase{"FacebookLike", 17, [](GameManager&, MissionManager& m) { m.FacebookLike(true); },
                 "Like us on Facebook", true},
        KindCase{"UnlockTwitterBall", 20, [](GameManager&, MissionManager& m) { m.UnlockTwitterBall(true); },
                 "Unlock Twitter Ball", true},
        KindCase{"ShareDuringMission14DoesNotCount", 14,
                 [](GameManager&, MissionManager& m) { m.ShareScorePage(true); }, "Unlock 3 New Balls", false},
        KindCase{"LikeDuringMission15DoesNotCount", 15,
                 [](GameManager&, MissionManager& m) { m.FacebookLike(true); }, "Share Your Score Page", false},
        KindCase{"FreeGift", 24, Nothing(), "Free Gift! Claim Your Diamonds", true},
        KindCase{"AllDoneAt29", 29, Everything(), nullptr, false},
        KindCase{"NumberZero", 0, Everything(), nullptr, false},
        KindCase{"NegativeNumber", -3, Everything(), nullptr, false},
        KindCase{"FarPastTheEnd", 1000, Everything(), nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionManagerTest, EveryMissionHasItsDescriptionAndPastTheLastAllAreCompleted) {
  // In mission order, so mission m is found at index m - 1; a mission added or moved in the table
  // needs the same change here.
  const std::vector<std::string> descriptions = {
      "Score 100 Points",        "Collect 5 Diamonds",     "Use Jumper 5 times",
      "Score 300 Points",        "Collect 10 Diamonds",    "Use Jumper 10 times",
      "Unlock New Ball",         "Score 500 Points",       "Collect 20 Diamonds",
      "Use Light Mode in Game",  "Use Jumper 15 times",    "Use Life - Continue Game",
      "Collect 25 Diamonds",     "Unlock 3 New Balls",     "Share Your Score Page",
      "Score 750 Points",        "Like us on Facebook",    "Collect 30 Diamonds",
      "Use Jumper 20 times",     "Unlock Twitter Ball",    "Score 1000 Points",
      "Collect 50 Diamonds",     "Use Jumper 25 times",    "Collect a free gift of diamonds",
      "Score 2000 Points",       "Collect 100 Diamonds",   "Use Jumper 50 times",
      "Score 5000 Points"};
  // Stops the test when the lengths differ, since the loop below would otherwise read past the end
  // of the list.
  ASSERT_EQ(descriptions.size(), static_cast<size_t>(GameConstants::MISSION_COUNT));
  for (int m = 1; m <= GameConstants::MISSION_COUNT; ++m) {
    missions->CurrentMissionNumber(m);
    EXPECT_EQ(missions->GetCurrentMissionMessage(), descriptions[static_cast<size_t>(m - 1)]) << "mission " << m;
  }
  // 29 is the first number past the last mission; zero and negative numbers get the same answer as
  // those beyond the end.
  for (int m : {29, 0, -1, 100}) {
    missions->CurrentMissionNumber(m);
    EXPECT_EQ(missions->GetCurrentMissionMessage(), "All Missions Completed!") << "number " << m;
  }
}

TEST_F(MissionManagerTest, TheTrackerStoresNothingAndLeavesTheStoredNumberToTheMenu) {
  // Differs from the tracker's starting number, so reading the store would show up as a 9 in
  // memory, and writing it as something other than 9 at the end.
  DataStorage::StoreCurrentMissionNumber(9);
  MissionManager::startMissionCalculation = true;
  game->Score(100);
  EvaluateOnce();
  EXPECT_EQ(missions->CurrentMissionNumber(), 1) << "the tracker starts at 1; the main menu loads the stored number";
  EXPECT_TRUE(missions->IsMissionComplete());
  EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 9) << "completing pays and stores nothing here";
}

}  // namespace

namespace {

using MissionNumbersTest = MissionScene;

// The numbers the panels, the collection and the run act on name the rows they mean.
TEST_F(MissionNumbersTest, EachNamedMissionIsTheRowItIsNamedFor) {
  using M = MissionManager;
  // Pairs each constant with its description and not with a bare number, so the test fails when a
  // row moves in the table and its constant does not follow.
  const struct {
    int number;
    const char* description;
  } named[] = {
      {M::SCORE_300_MISSION, "Score 300 Points"},
      {M::UNLOCK_NEW_BALL_MISSION, "Unlock New Ball"},
      {M::SCORE_500_MISSION, "Score 500 Points"},
      {M::USE_LIGHT_MODE_MISSION, "Use Light Mode in Game"},
      {M::CONTINUE_GAME_MISSION, "Use Life - Continue Game"},
      {M::UNLOCK_3_NEW_BALLS_MISSION, "Unlock 3 New Balls"},
      {M::SHARE_SCORE_PAGE_MISSION, "Share Your Score Page"},
      {M::LIKE_US_ON_FACEBOOK_MISSION, "Like us on Facebook"},
      {M::UNLOCK_TWITTER_BALL_MISSION, "Unlock Twitter Ball"},
      {M::FREE_GIFT_MISSION, "Collect a free gift of diamonds"},
  };
  for (const auto& n : named) {
    // Setting the number is enough to change the message; no frame or evaluation is needed.
    missions->CurrentMissionNumber(n.number);
    EXPECT_EQ(missions->GetCurrentMissionMessage(), n.description) << "mission " << n.number;
  }
}

}  // namespace
