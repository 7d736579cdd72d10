// The desktop games service in the headless game: the sign-in question on an overlay, the
// signed-in state and the scores in its file across restarts, the leaderboard screen with the
// top ten and the player's own rank, and the leaderboard controller on top of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/DataStorage.h"
#include "core/GameController.h"
#include "platform/games/DesktopGamesService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "services/GPGController.h"
#include "services/GPGSIds.h"
#include "services/ServicesTesting.h"

using namespace wopple;
using namespace wopple::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

class DesktopGamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = ConfigOnlyGame(content);
    games = &Service();
  }
  // The desktop service over the file in the data folder, as the game at a window has it: a
  // new one is a restart of the service.
  DesktopGamesService& Service(const std::string& player = "alice") {
    return DesktopGamesService::AddTo(harness->world(), File(), player);
  }
  fs::path File() const { return harness->dataDir() / "games.sqlite3"; }
  World& world() { return harness->world(); }
  void Click(const Ref<Button>& button) {
    ASSERT_TRUE(button && button->isActiveAndEnabled());
    harness->Click(button->gameObject().GetComponent<UIRect>()->ScreenRect({540, 960}).center());
  }
  // The answers a sign-in or a report gets, in order.
  GamesService::Completion Record() {
    return [this](bool success) { answers.push_back(success); };
  }

  TempDir content;
  std::unique_ptr<Harness> harness;
  DesktopGamesService* games = nullptr;
  std::vector<bool> answers;
};

class SignInAnswerTest : public DesktopGamesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SignInAnswerTest, TheQuestionWaitsForThePlayerAndTheAnswerOutlivesARestart) {
  const bool accept = GetParam();
  games->Activate();
  games->Authenticate(Record());
  ASSERT_EQ(games->overlay().screen, GamesOverlay::Screen::SignIn);
  EXPECT_EQ(games->overlay().message->text(), "Sign in as alice?");
  harness->StepSeconds(2);
  EXPECT_THAT(answers, IsEmpty()) << "nothing until the player answers";

  Click(accept ? games->overlay().acceptButton : games->overlay().declineButton);
  harness->Step();
  EXPECT_THAT(answers, ElementsAre(accept));
  EXPECT_EQ(games->IsAuthenticated(), accept);
  EXPECT_FALSE(games->overlay().showing());

  DesktopGamesService& restarted = Service();
  EXPECT_FALSE(restarted.IsAuthenticated()) << "not before it is activated";
  restarted.Activate();
  EXPECT_EQ(restarted.IsAuthenticated(), accept);
}

INSTANTIATE_TEST_SUITE_P(Answers, SignInAnswerTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SignIn" : "NotNow"; });

TEST_F(DesktopGamesTest, BeforeActivationNothingIsAskedAndEverythingFails) {
  games->Authenticate(Record());
  games->ReportScore(10, GPGSIds::leaderboard_score, Record());
  games->ShowLeaderboardUI(GPGSIds::leaderboard_score);
  EXPECT_FALSE(games->overlay().showing());
  EXPECT_THAT(answers, IsEmpty()) << "answers come on a later frame";
  harness->Step();
  EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(DesktopGamesTest, ScoresAreRecordedOnlyWhileSignedInAndTheBestIsKept) {
  games->Activate();
  games->ReportScore(300, GPGSIds::leaderboard_score, Record());
  games->Authenticate(Record());
  Click(games->overlay().acceptButton);
  for (const int64_t score : {200, 500, 400}) games->ReportScore(score, GPGSIds::leaderboard_score, Record());
  harness->Step();
  EXPECT_THAT(answers, ElementsAre(false, true, true, true, true));
  EXPECT_EQ(games->leaderboard()->EntryOf(GPGSIds::leaderboard_score, "alice")->score, 500);
}

TEST_F(DesktopGamesTest, TheLeaderboardScreenShowsTheTopTenAndTheOwnRankAndCloses) {
  for (int i = 0; i < 12; ++i)
    games->leaderboard()->Report(GPGSIds::leaderboard_score, "rival" + std::to_string(i), 1000 - 50 * i, 1);
  games->leaderboard()->Report(GPGSIds::leaderboard_score, "alice", 420, 2);  // below the top ten
  games->Activate();
  games->ShowLeaderboardUI(GPGSIds::leaderboard_score);
  const GamesOverlay& screen = games->overlay();
  ASSERT_EQ(screen.screen, GamesOverlay::Screen::Leaderboard);
  EXPECT_EQ(screen.title->text(), "Leaderboard");
  ASSERT_EQ(screen.rows.size(), 10u);
  EXPECT_EQ(screen.rows[0]->text(), "1.  rival0  1000");
  EXPECT_EQ(screen.rows[9]->text(), "10.  rival9  550");
  EXPECT_EQ(screen.ownRank->text(), "Your rank: 13 (420)");
  Click(screen.closeButton);
  EXPECT_FALSE(games->overlay().showing());
}

TEST_F(DesktopGamesTest, AnEmptyBoardAndTheAchievementsScreenSaySo) {
  games->Activate();
  games->ShowLeaderboardUI(GPGSIds::leaderboard_score);
  EXPECT_EQ(games->overlay().message->text(), "No scores yet");
  EXPECT_EQ(games->overlay().ownRank->text(), "You have no score yet");
  games->ShowAchievementsUI();
  ASSERT_EQ(games->overlay().screen, GamesOverlay::Screen::Achievements);
  EXPECT_EQ(games->overlay().message->text(), "There are no achievements yet");
  Click(games->overlay().closeButton);
  EXPECT_FALSE(games->overlay().showing());
}

TEST_F(DesktopGamesTest, AQuestionThatGoesWithItsSceneIsNotNow) {
  games->Activate();
  games->Authenticate(Record());
  games->Authenticate(Record());  // a second tap waits for the same answer
  world().Destroy(*games->overlay().root.Get());
  harness->Step(2);
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_FALSE(games->IsAuthenticated());
}

TEST_F(DesktopGamesTest, WithoutAUsableFileTheServiceStaysSignedOutAndSaysSoOnce) {
  LogLines logs;
  fs::create_directories(harness->dataDir() / "elsewhere" / "games.sqlite3");
  DesktopGamesService service(world(), harness->dataDir() / "elsewhere" / "games.sqlite3", "alice");
  int errors = 0;
  for (const auto& line : logs.All()) errors += line.find("the leaderboard is not available") != std::string::npos;
  EXPECT_EQ(errors, 1);
  service.Activate();
  service.Authenticate(Record());
  service.ReportScore(5, GPGSIds::leaderboard_score, Record());
  EXPECT_FALSE(service.overlay().showing());
  service.BeginFrame(world());
  EXPECT_THAT(answers, ElementsAre(false, false));
  service.ShowLeaderboardUI(GPGSIds::leaderboard_score);
  EXPECT_EQ(service.overlay().message->text(), "No scores yet");
  if (GameObject* root = service.overlay().root.Get()) world().Destroy(*root);
}

// The leaderboard button of a player who never signed in: the question, then the stored best
// posted, then the board with the player on it.
TEST_F(DesktopGamesTest, TheLeaderboardButtonSignsInPostsTheBestAndOpensTheBoard) {
  games->leaderboard()->Report(GPGSIds::leaderboard_score, "bob", 900, 1);
  DataStorage::StoreBestScore(420);
  auto& controller = world().CreateObject("Managers").AddComponent<GPGController>();
  harness->Step();
  controller.PostBestScoreOnLeaderBoard();  // signed out: stays in the store
  controller.ShowLeaderboard();
  ASSERT_EQ(games->overlay().screen, GamesOverlay::Screen::SignIn);
  Click(games->overlay().acceptButton);
  harness->Step();
  ASSERT_EQ(games->overlay().screen, GamesOverlay::Screen::Leaderboard);
  ASSERT_EQ(games->overlay().rows.size(), 2u);
  EXPECT_EQ(games->overlay().rows[1]->text(), "2.  alice  420");
  EXPECT_EQ(games->overlay().ownRank->text(), "Your rank: 2 (420)");

  // Signed in from now on: the button opens the board at once, a new best is posted.
  Click(games->overlay().closeButton);
  DataStorage::StoreBestScore(1200);
  controller.PostBestScoreOnLeaderBoard();
  controller.ShowLeaderboard();
  EXPECT_EQ(games->overlay().rows[0]->text(), "1.  alice  1200");
}

}  // namespace

namespace {

// In the game: the board opened from the main menu covers it, so a tap on the board starts no
// run; once it is closed, a tap does.
TEST(DesktopGamesInTheGameTest, ATapOnTheOpenBoardDoesNotStartARun) {
  Harness::Options o;
  o.scene = "Game";
  Harness harness(o);
  auto& games = DesktopGamesService::AddTo(harness.world(), harness.dataDir() / "games.sqlite3", "alice");
  harness.StepSeconds(8);  // past the splash, the main menu in place
  GameObject* button = harness.Find("Canvas/MainMenuPanel/Buttons/LeaderboardButton");
  ASSERT_NE(button, nullptr);
  harness.Click(button->GetComponent<UIRect>()->ScreenRect({540, 960}).center());
  ASSERT_EQ(games.overlay().screen, GamesOverlay::Screen::SignIn);
  harness.Click(games.overlay().acceptButton->gameObject().GetComponent<UIRect>()->ScreenRect({540, 960}).center());
  harness.Step();
  ASSERT_EQ(games.overlay().screen, GamesOverlay::Screen::Leaderboard);

  harness.Click({270, 600});  // the empty middle of the board
  harness.StepSeconds(1);
  EXPECT_EQ(GameController::Instance(), nullptr);

  harness.Click(games.overlay().closeButton->gameObject().GetComponent<UIRect>()->ScreenRect({540, 960}).center());
  harness.Click({270, 600});
  harness.StepSeconds(1);
  EXPECT_NE(GameController::Instance(), nullptr);
}

// The back key answers the platform's screen first: "not now" to the question, close on the
// board; the game's own back key (the quit panel) only acts once no such screen is up.
TEST(DesktopGamesInTheGameTest, TheBackKeyAnswersTheQuestionAndClosesTheBoardBeforeTheGameHearsIt) {
  Harness::Options o;
  o.scene = "Game";
  Harness harness(o);
  auto& games = DesktopGamesService::AddTo(harness.world(), harness.dataDir() / "games.sqlite3", "alice");
  harness.StepSeconds(8);
  auto openBoard = [&] {
    GameObject* button = harness.Find("Canvas/MainMenuPanel/Buttons/LeaderboardButton");
    harness.Click(button->GetComponent<UIRect>()->ScreenRect({540, 960}).center());
  };
  const GameObject* quit = harness.Find("Canvas/QuitPanel");
  openBoard();
  ASSERT_EQ(games.overlay().screen, GamesOverlay::Screen::SignIn);
  harness.Back();
  harness.Step(2);
  EXPECT_EQ(games.overlay().screen, GamesOverlay::Screen::None);
  EXPECT_FALSE(games.IsAuthenticated()) << "back is \"not now\"";
  EXPECT_FALSE(quit->activeSelf());

  openBoard();
  harness.Click(games.overlay().acceptButton->gameObject().GetComponent<UIRect>()->ScreenRect({540, 960}).center());
  harness.Step();
  ASSERT_EQ(games.overlay().screen, GamesOverlay::Screen::Leaderboard);
  harness.Back();
  harness.Step(2);
  EXPECT_EQ(games.overlay().screen, GamesOverlay::Screen::None);
  EXPECT_FALSE(quit->activeSelf());

  harness.Back();
  harness.Step(2);
  EXPECT_TRUE(quit->activeSelf()) << "with nothing of the platform up, the back key is the game's";
}

}  // namespace
