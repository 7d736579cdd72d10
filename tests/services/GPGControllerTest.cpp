// The leaderboard controller through the headless game: sign-in only from the leaderboard button,
// the stored best score posted only while signed in, the board opened after a sign-in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "shared/DataStorage.h"
#include "platform/games/HeadlessGamesService.h"
#include "services/GPGController.h"
#include "services/GPGSIds.h"
#include "services/ServicesTesting.h"

using namespace wopple;
using namespace wopple::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Boots a headless game for each test and puts a controller in it, then checks two records: the
// calls that reached the games service's twin, and the log lines about logins and posts. Answers
// to a sign-in or a report come on later frames, so a test taps or posts first, steps the harness,
// and only then compares. Both records keep growing through a test, so a later check lists the
// earlier entries again.
class GPGControllerTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test goes on to use a null games
  // pointer.
  void SetUp() override {
    harness = ConfigOnlyGame(content);
    games = HeadlessGamesService::Of(harness->world());
    ASSERT_NE(games, nullptr) << "headless runs get the games service's twin";
  }
  // The controller on its object, after its first frame.
  GPGController& Controller() {
    GPGController& c = harness->world().CreateObject("Managers").AddComponent<GPGController>();
    harness->Step();
    return c;
  }
  // Whole lines are compared, so these texts must match the logged ones letter for letter. Other
  // log lines are dropped, which lets the tests compare the exact list. A new message has to be
  // added here before a test can see it.
  std::vector<std::string> Logged() const {
    std::vector<std::string> lines;
    for (const auto& l : logs.All())
      if (l == "High Socore Posted" || l == "Login Success...." || l == "Login Failed....") lines.push_back(l);
    return lines;
  }
  // The id is read at the call and not kept in a constant, because it is loaded from the config
  // when the game boots.
  std::string Report(int score) const { return "ReportScore " + GPGSIds::leaderboard_score + " " + std::to_string(score); }
  std::string Board() const { return "ShowLeaderboardUI " + GPGSIds::leaderboard_score; }

  TempDir content;
  std::unique_ptr<Harness> harness;
  HeadlessGamesService* games = nullptr;
  // As a member this exists before SetUp runs, so lines logged during boot are captured too.
  LogLines logs;
};

TEST_F(GPGControllerTest, BeforeItsFirstFrameItActivatesTheServiceWithDebugLoggingAndSignsNobodyIn) {
  GPGController& c = harness->world().CreateObject("Managers").AddComponent<GPGController>();
  EXPECT_EQ(GPGController::Instance(), &c);
  // The instance is set as soon as the component is added, but the service is activated only once
  // frames run. That is why Controller() steps once before handing the controller out.
  EXPECT_FALSE(games->activated());
  harness->Step(3);
  EXPECT_TRUE(games->activated());
  EXPECT_TRUE(games->debugLoggingOn());
  EXPECT_EQ(games->signInRequests(), 0);
  EXPECT_EQ(GPGSIds::leaderboard_score.size(), 18u) << "the id comes from config/games.json at boot";
  harness->world().Destroy(c.gameObject());
  harness->Step();
  EXPECT_EQ(GPGController::Instance(), nullptr);
}

TEST_F(GPGControllerTest, WhileSignedOutAPostDoesNothingAndLogsNothing) {
  DataStorage::StoreBestScore(120);
  GPGController& c = Controller();
  c.PostBestScoreOnLeaderBoard();
  // Three frames give a late answer time to arrive, so the empty lists mean that nothing came, not
  // that it is still pending.
  harness->Step(3);
  EXPECT_THAT(games->calls(), IsEmpty());
  EXPECT_THAT(Logged(), IsEmpty());
}

// Signing in through the button before any run posts 0; a best beaten while signed out is posted
// at the sign-in, before the board opens.
class GPGSignInTest : public GPGControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(GPGSignInTest, ASignInFromTheLeaderboardButtonPostsTheStoredBestThenOpensTheBoard) {
  const int best = GetParam();
  // The 0 case stores nothing at all, so it checks that an unset best is read and posted as 0.
  // With 345, the exact list below also shows that the post made while signed out was dropped:
  // otherwise 345 would be reported twice.
  if (best) DataStorage::StoreBestScore(best);
  GPGController& c = Controller();
  c.PostBestScoreOnLeaderBoard();  // a new best while signed out stays in the store
  c.ShowLeaderboard();
  EXPECT_EQ(games->signInRequests(), 1);
  EXPECT_THAT(games->calls(), IsEmpty()) << "nothing before the sign-in answers";
  harness->Step(3);
  EXPECT_TRUE(games->IsAuthenticated());
  EXPECT_THAT(games->calls(), ElementsAre(Report(best), Board()));
  EXPECT_THAT(Logged(), ElementsAre("Login Success....", "High Socore Posted"));
}

INSTANTIATE_TEST_SUITE_P(StoredBest, GPGSignInTest, ::testing::Values(0, 345));

TEST_F(GPGControllerTest, WhileSignedInTheButtonOpensTheBoardWithoutPostingAndANewBestIsPosted) {
  // Sets the state directly without a request, so signInRequests() stays 0 unless the controller
  // itself asks.
  games->SetSignedIn(true);
  DataStorage::StoreBestScore(50);
  GPGController& c = Controller();
  c.ShowLeaderboard();
  harness->Step(2);
  EXPECT_EQ(games->signInRequests(), 0);
  // The stored 50 is absent from the list: opening the board while signed in posts nothing.
  EXPECT_THAT(games->calls(), ElementsAre(Board()));

  DataStorage::StoreBestScore(75);  // the results panel stores a new best, then posts it
  c.PostBestScoreOnLeaderBoard();
  harness->Step(2);
  EXPECT_THAT(games->calls(), ElementsAre(Board(), Report(75)));
  EXPECT_THAT(Logged(), ElementsAre("High Socore Posted"));
}

TEST_F(GPGControllerTest, AFailedSignInLogsItNeverOpensTheBoardAndTheNextTapAsksAgain) {
  games->acceptSignIn = false;
  GPGController& c = Controller();
  c.ShowLeaderboard();
  harness->Step(3);
  EXPECT_FALSE(games->IsAuthenticated());
  EXPECT_THAT(games->calls(), IsEmpty());
  EXPECT_THAT(Logged(), ElementsAre("Login Failed...."));

  games->acceptSignIn = true;
  c.ShowLeaderboard();
  harness->Step(3);
  // The second tap makes a second request, so a refusal is not remembered. No best was stored,
  // hence the report of 0.
  EXPECT_EQ(games->signInRequests(), 2);
  EXPECT_THAT(games->calls(), ElementsAre(Report(0), Board()));
}

TEST_F(GPGControllerTest, AFailedReportIsNeitherLoggedNorRetried) {
  games->SetSignedIn(true);
  // The player is signed in here, so the post does reach the service and is refused there. The
  // twin keeps no entry for a refused report.
  games->reportsSucceed = false;
  GPGController& c = Controller();
  c.PostBestScoreOnLeaderBoard();
  harness->Step(5);
  EXPECT_THAT(games->calls(), IsEmpty());
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(GPGControllerTest, ASignInThatAnswersAfterTheControllerIsGoneTouchesNothing) {
  GPGController& c = Controller();
  c.ShowLeaderboard();
  // The sign-in is still unanswered at this point. Its answer arrives in the steps below and still
  // logs the success, but the score and the board are left alone because they need the controller.
  harness->world().Destroy(c.gameObject());
  harness->Step(3);
  EXPECT_THAT(Logged(), ElementsAre("Login Success...."));
  EXPECT_THAT(games->calls(), IsEmpty()) << "no board opened for a controller that is gone";
}

TEST_F(GPGControllerTest, TheAchievementsScreenOpensAndUnlockingDoesNothing) {
  GPGController& c = Controller();
  c.UnlockAchievements();
  c.ShowGameAchievements();
  // No frame is stepped: the twin records the screen at once, and the single entry shows that
  // unlocking made no call.
  EXPECT_THAT(games->calls(), ElementsAre("ShowAchievementsUI"));
}

}  // namespace

namespace {

// Here the controller comes from the scene itself, not from AddComponent. It must already exist
// before the first step, while the activation is checked only after one.
TEST(GPGControllerInTheGameTest, TheGameSceneCarriesTheControllerAndActivatesTheService) {
  Harness::Options o;
  o.scene = "Game";
  Harness harness(o);
  ASSERT_NE(GPGController::Instance(), nullptr);
  EXPECT_EQ(GPGController::Instance()->gameObject().name(), "Managers");
  harness.Step();
  EXPECT_TRUE(HeadlessGamesService::Of(harness.world())->activated());
}

}  // namespace
