// Pausing a run on a desktop, played through the game's own scene: P, the HUD's pause button and
// a window that loses the focus open the pause panel; while it is up the game time stands still;
// Resume counts 3-2-1 before the ball rolls on, Restart and Menu leave the run storing nothing.
// Also the keys that stand for a tap: R, Space and Enter retry on the results when the retry
// button would take a tap, Space and Enter start a run from the menu.
#include <gtest/gtest.h>

#include <functional>

#include "GameScene.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

constexpr const char* kPause = "Canvas/PausePanel";

// A routine of the game that counts tenths of game seconds, as the game's own waits do.
class Ticker : public Behaviour {
 public:
  int ticks = 0;
  void Start() override { StartCoroutine(Tick()); }
  Routine Tick() {
    for (;;) {
      co_await WaitForSeconds(0.1f);
      ++ticks;
    }
  }
};

class PauseTest : public GameScene {
 public:
  // The steps the tables below name.
  using GameScene::CrashIntoAWall;
  using GameScene::harness;
  using GameScene::Missions;
  using GameScene::RollTo;
  using GameScene::Shown;
  using GameScene::StartRunFromMenu;
  using GameScene::Tap;
  using GameScene::ToMainMenu;
  using GameScene::Video;
  using GameScene::WaitForVideoLoaded;

  void Press(Key key) {
    harness->input().InjectKey(key, true);
    harness->input().InjectKey(key, false);
    harness->Step(2);
  }
  void LoseFocus() {
    harness->input().InjectFocusLost();
    harness->Step(2);
  }
  bool Paused() { return Shown(kPause); }
  bool Counting() { return Shown("Canvas/PausePanel/Count"); }
  // A run on the track, past the flash of its start.
  void Playing() {
    ToMainMenu();
    StartRunFromMenu();
    harness->StepSeconds(1.2);
    ASSERT_TRUE(GameController::isGameRunning);
  }
  // Everything of a run that moves: the ball, its body, the score, the game clock, the warp
  // particles, a tween and a routine of the game.
  struct Moving {
    Vec3 ball, velocity;
    int score;
    double time;
    std::vector<Vec3> sparks;
    float tweened;
    int ticks;
    bool operator==(const Moving&) const = default;
  };
  Moving Now() {
    Moving m;
    m.ball = Ball()->transform().position();
    m.velocity = Ball()->GetComponent<Rigidbody>()->velocity();
    m.score = Game().Score();
    m.time = world().time().time;
    for (const auto& p : harness->Find("Warp")->GetComponent<ParticleSystem>()->particles()) m.sparks.push_back(p.position);
    m.tweened = probe->transform().localScale().x;
    m.ticks = ticker->ticks;
    return m;
  }
  void StartProbes() {
    probe = &world().CreateObject("Probe");
    TweenLocalScale(*probe, Vec3(100), 60).SetEase(Ease::Linear);
    ticker = &probe->AddComponent<Ticker>();
    harness->StepSeconds(0.3);
    ASSERT_GT(ticker->ticks, 0);
  }
  // The results of a lost run, opened and come to rest.
  void AtRestOnTheResults() {
    ToMainMenu();
    StartRunFromMenu();
    RollTo(5);
    CrashIntoAWall();
    harness->StepSeconds(0.6);
    if (Shown("Canvas/ContinueGameDialog")) Tap("Canvas/ContinueGameDialog/Box/NoThanksButton");
    ASSERT_TRUE(Shown("Canvas/GameOverPanel"));
    harness->StepSeconds(2.5);  // the entry: the retry button rises last
  }
  // With a best of 1 and a video loaded, a lost run offers the continue dialog.
  void InTheContinueDialog() {
    WaitForVideoLoaded();
    Playing();
    RollTo(2);
    CrashIntoAWall();
    harness->StepSeconds(0.6);
    ASSERT_TRUE(Shown("Canvas/ContinueGameDialog"));
  }
  GameObject* probe = nullptr;
  Ticker* ticker = nullptr;
};

TEST_F(PauseTest, NothingMovesWhilePausedAndTheCountRunsBeforeTheBallRolls) {
  Boot();
  Playing();
  StartProbes();
  Press(Key::P);
  ASSERT_TRUE(Paused());
  EXPECT_EQ(world().time().timeScale, 0);
  const Moving at = Now();
  const double wall = world().time().unscaledTime;
  harness->StepSeconds(2);
  EXPECT_EQ(Now(), at) << "the ball, its body, the score, the clock, the sparks, a tween and a routine stand still";
  EXPECT_GT(world().time().unscaledTime, wall + 1.9);
  EXPECT_NEAR(harness->Find("Canvas/PausePanel/Box")->transform().localScale().x, 1, 1e-3f)
      << "the panel's own growth runs on wall-clock time";
  EXPECT_TRUE(Shown("Canvas/GameHUDPanel"));

  Tap("Canvas/PausePanel/Box/ResumeButton");
  ASSERT_TRUE(Counting());
  EXPECT_FALSE(Shown("Canvas/PausePanel/Box"));
  EXPECT_EQ(TextOf("Canvas/PausePanel/Count"), "3");
  harness->StepSeconds(1);
  EXPECT_EQ(TextOf("Canvas/PausePanel/Count"), "2");
  harness->StepSeconds(1);
  EXPECT_EQ(TextOf("Canvas/PausePanel/Count"), "1");
  EXPECT_EQ(Now(), at) << "the ball waits for the end of the count";
  harness->StepSeconds(1.05);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(world().time().timeScale, 1);
  harness->StepSeconds(0.5);
  EXPECT_GT(Ball()->transform().position().z, at.ball.z + 1) << "the ball rolls on";
  EXPECT_GT(ticker->ticks, at.ticks);
  EXPECT_GT(probe->transform().localScale().x, at.tweened);
}

// The run's tune holds where it is while paused (a tune started meanwhile waits too), and plays
// on when the count ends; the buttons' clicks sound while paused.
TEST_F(PauseTest, TheRunsTuneWaitsWhilePausedAndTheClicksStillSound) {
  Audio* audio = nullptr;
  Boot("Game", [&] { audio = &world().AddService(std::make_unique<Audio>()); });
  ASSERT_TRUE(audio->available()) << "SDL's dummy driver at least";
  Playing();
  ASSERT_GT(audio->PlayingCount(), 0) << "the run's tune";
  EXPECT_EQ(audio->HeldCount(), 0);
  Press(Key::P);
  ASSERT_TRUE(Paused());
  EXPECT_EQ(audio->HeldCount(), 1) << "the tune holds, and only the tune";
  std::string error;
  const auto tune = harness->runtime().assets().Get<AudioClip>("Music", error);
  const auto click = harness->runtime().assets().Get<AudioClip>("ButtonClick", error);
  ASSERT_TRUE(tune && click) << error;
  uint64_t id = 0;
  const int late = audio->Play(tune, 1, true, id);
  EXPECT_EQ(audio->HeldCount(), 2) << "a tune started while paused waits";
  audio->Stop(late, id);
  audio->Play(click, 1, false, id);
  EXPECT_EQ(audio->HeldCount(), 1) << "a click is not held";
  Tap("Canvas/PausePanel/Box/ResumeButton");
  harness->StepSeconds(3.1);
  ASSERT_FALSE(Paused());
  EXPECT_EQ(audio->HeldCount(), 0) << "the tune plays on after the count";
  EXPECT_GE(audio->PlayingCount(), 1);
}

struct FocusCase {
  const char* screen;
  std::function<void(PauseTest&)> reach;
  bool pauses;
};

TEST_F(PauseTest, LosingTheFocusPausesOnlyARunBeingPlayed) {
  const std::vector<FocusCase> cases{
      {"the splash", [](PauseTest&) {}, false},
      {"the main menu", [](PauseTest& t) { t.ToMainMenu(); }, false},
      {"a run", [](PauseTest& t) { t.Playing(); }, true},
      {"the crash's half second",
       [](PauseTest& t) {
         t.Playing();
         t.CrashIntoAWall();
       },
       false},
      {"the continue dialog", [](PauseTest& t) { t.InTheContinueDialog(); }, false},
      {"the rewarded video",
       [](PauseTest& t) {
         t.InTheContinueDialog();
         t.Tap("Canvas/ContinueGameDialog/Box/WatchVideoButton");
         t.harness->Step(2);
         ASSERT_EQ(t.Video().state(), DesktopRewardedVideo::State::Showing);
       },
       false},
      {"the results", [](PauseTest& t) { t.AtRestOnTheResults(); }, false},
  };
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.screen);
    Boot("Game", [] { DataStorage::StoreBestScore(1); });  // any score is worth a continuation
    c.reach(*this);
    const float scale = world().time().timeScale;
    LoseFocus();
    EXPECT_EQ(Paused(), c.pauses);
    EXPECT_EQ(world().time().timeScale, c.pauses ? 0 : scale);
  }
}

TEST_F(PauseTest, AFocusLostAsARunStartsPausesOnceTheFlashHasGone) {
  Boot();
  ToMainMenu();
  StartRunFromMenu();
  ASSERT_TRUE(Shown("Canvas/Flash"));
  LoseFocus();
  EXPECT_FALSE(Paused()) << "the flash still covers the switch";
  harness->StepSeconds(1.2);
  EXPECT_FALSE(Shown("Canvas/Flash"));
  EXPECT_TRUE(Paused());
}

TEST_F(PauseTest, PTogglesAndAPauseDuringTheCountBringsTheButtonsBack) {
  Boot();
  Playing();
  Press(Key::P);
  ASSERT_TRUE(Paused());
  EXPECT_TRUE(Shown("Canvas/PausePanel/Box"));
  Press(Key::P);
  EXPECT_TRUE(Counting()) << "P again resumes, through the count";
  Press(Key::P);
  EXPECT_FALSE(Counting()) << "P during the count pauses again";
  EXPECT_TRUE(Shown("Canvas/PausePanel/Box"));
  Press(Key::P);
  ASSERT_TRUE(Counting());
  harness->StepSeconds(1.5);
  LoseFocus();
  EXPECT_TRUE(Shown("Canvas/PausePanel/Box")) << "leaving the window during the count pauses again";
  EXPECT_EQ(TextOf("Canvas/PausePanel/Box/ResumeButton/Label"), "Resume");
  Press(Key::P);
  harness->StepSeconds(3.1);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(world().time().timeScale, 1);
  EXPECT_TRUE(GameController::isGameRunning);
}

TEST_F(PauseTest, TheHudButtonPausesARunAndNothingElse) {
  Boot();
  Playing();
  Tap("Canvas/GameHUDPanel/PauseButton");
  EXPECT_TRUE(Paused());
  Press(Key::P);
  harness->StepSeconds(3.1);
  ASSERT_FALSE(Paused());
  CrashIntoAWall();
  Tap("Canvas/GameHUDPanel/PauseButton");
  EXPECT_FALSE(Paused()) << "the crash's half second is no run to pause";
  EXPECT_EQ(world().time().timeScale, 1);
}

// The mouse is the first finger on a desktop: a drag across the pause panel, or a click that
// slides off a button, must not steer the ball when the run rolls on.
TEST_F(PauseTest, ADragWhilePausedDoesNotSteerTheBallOnResume) {
  Boot();
  Playing();
  Press(Key::P);
  const float x = Ball()->transform().position().x;
  const Vec2 from = CentreOf("Canvas/PausePanel/Box/Title");
  harness->TouchBegan(from);
  harness->Step();
  harness->TouchMoved(from + Vec2(Screen().x * 0.4f, 0));
  harness->Step();
  harness->TouchEnded(from + Vec2(Screen().x * 0.4f, 0));
  harness->Step();
  Press(Key::P);
  harness->StepSeconds(3.5);
  ASSERT_FALSE(Paused());
  EXPECT_NEAR(Ball()->transform().position().x, x, 0.05f) << "the ball rolls on where it was";
}

TEST_F(PauseTest, TheBackKeyDoesNothingWhilePaused) {
  Boot();
  Playing();
  Press(Key::P);
  harness->Back();
  harness->Step(2);
  EXPECT_TRUE(Paused());
  EXPECT_FALSE(Shown("Canvas/QuitPanel"));
  EXPECT_EQ(ScreenController::sceneType, ScreenController::SceneType::GAME_PLAY);
}

// A run left from the pause panel stores nothing: no best score, no leaderboard post, and the
// diamonds picked up in it go, as when the game is quit during a run.
TEST_F(PauseTest, RestartStartsAFreshRunAndStoresNothingOfTheRunLeft) {
  Boot("Game", [] { DataStorage::StoreCollectedDiamonds(40); });
  Playing();
  RollTo(10);
  Game().CollectedDiamonds(45);  // five picked up in this run
  const ObjectRef left = GameController::Instance()->gameObject().ref();
  Press(Key::P);
  Tap("Canvas/PausePanel/Box/RestartButton");
  EXPECT_FALSE(Paused());
  EXPECT_EQ(world().time().timeScale, 1) << "the flash and the switch run on game time";
  EXPECT_TRUE(Shown("Canvas/Flash"));
  harness->StepSeconds(0.6);
  EXPECT_EQ(Runs(), 1);
  ASSERT_NE(GameController::Instance(), nullptr);
  EXPECT_EQ(left.Get(), nullptr) << "the run left is gone";
  EXPECT_EQ(Game().Score(), 0);
  EXPECT_EQ(Game().CollectedDiamonds(), 40);
  EXPECT_EQ(TextOf("Canvas/GameHUDPanel/Diamonds"), "40");
  EXPECT_EQ(TextOf("Canvas/GameHUDPanel/Score"), "0");
  EXPECT_EQ(DataStorage::RetrieveBestScore(), 0);
  EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), 40);
  EXPECT_EQ(ScoreReports(), 0);
  const float z = Ball()->transform().position().z;
  harness->StepSeconds(1);
  EXPECT_GT(Ball()->transform().position().z, z + 1) << "the fresh run rolls";
}

TEST_F(PauseTest, MenuGoesBackToTheMainMenuWhereTheBackKeyAndSpaceWorkAsBefore) {
  Boot("Game", [] { DataStorage::StoreCollectedDiamonds(40); });
  Playing();
  RollTo(10);
  Game().CollectedDiamonds(45);
  Press(Key::P);
  Tap("Canvas/PausePanel/Box/MenuButton");
  harness->StepSeconds(0.6);
  EXPECT_EQ(Runs(), 0);
  EXPECT_FALSE(GameController::isGameRunning);
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(Shown("Canvas/GameHUDPanel"));
  ASSERT_TRUE(Shown("Canvas/MainMenuPanel"));
  EXPECT_EQ(ScreenController::sceneType, ScreenController::SceneType::MAIN_MENU_PANEL);
  EXPECT_EQ(TextOf("Canvas/MainMenuPanel/TopBar/Diamonds"), "40");
  EXPECT_EQ(TextOf("Canvas/MainMenuPanel/Best/BestScore"), "0");
  EXPECT_EQ(ScoreReports(), 0);
  harness->StepSeconds(2);
  harness->Back();
  harness->Step(2);
  EXPECT_TRUE(Shown("Canvas/QuitPanel"));
  Tap("Canvas/QuitPanel/Cancel");
  Press(Key::Space);
  harness->StepSeconds(0.6);
  EXPECT_EQ(Runs(), 1);
  EXPECT_NE(Ball(), nullptr);
}

struct KeyCase {
  const char* when;
  Key key;
  std::function<void(PauseTest&)> reach;
  bool startsARun;
};

TEST_F(PauseTest, RetryAndStartKeysActOnlyWhenTheirTapWould) {
  const auto results = [](PauseTest& t) { t.AtRestOnTheResults(); };
  const auto animating = [](PauseTest& t) {
    t.ToMainMenu();
    t.StartRunFromMenu();
    t.RollTo(5);
    t.CrashIntoAWall();
    t.harness->StepSeconds(0.6);
    if (t.Shown("Canvas/ContinueGameDialog")) t.Tap("Canvas/ContinueGameDialog/Box/NoThanksButton");
    ASSERT_TRUE(t.Shown("Canvas/GameOverPanel"));
    t.harness->StepSeconds(1.7);  // the retry button is rising on the screen
  };
  const auto unpaid = [](PauseTest& t) {
    t.AtRestOnTheResults();
    t.Missions().IsMissionComplete(true);
    t.Missions().GotMissionReward(false);
  };
  const auto settings = [](PauseTest& t) {
    t.AtRestOnTheResults();
    t.Tap("Canvas/GameOverPanel/Buttons/SettingsButton");
    t.harness->StepSeconds(1);
  };
  const auto dialog = [](PauseTest& t) { t.InTheContinueDialog(); };
  const auto menu = [](PauseTest& t) { t.ToMainMenu(); };
  const auto quit = [](PauseTest& t) {
    t.ToMainMenu();
    t.harness->Back();
    t.harness->StepSeconds(1);
    ASSERT_TRUE(t.Shown("Canvas/QuitPanel"));
  };
  const std::vector<KeyCase> cases{
      {"R on the results at rest", Key::R, results, true},
      {"Space on the results at rest", Key::Space, results, true},
      {"Enter on the results at rest", Key::Return, results, true},
      {"R while the results still come in", Key::R, animating, false},
      {"Space while the results still come in", Key::Space, animating, false},
      {"R on the results with a met mission unpaid", Key::R, unpaid, false},
      {"R under the settings dialog", Key::R, settings, false},
      {"R in the continue dialog", Key::R, dialog, false},
      {"Space in the continue dialog", Key::Space, dialog, false},
      {"Enter in the continue dialog", Key::Return, dialog, false},
      {"R on the main menu", Key::R, menu, false},
      {"Space on the main menu", Key::Space, menu, true},
      {"Enter on the main menu", Key::Return, menu, true},
      {"Space under the quit question", Key::Space, quit, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.when);
    Boot("Game", [] { DataStorage::StoreBestScore(1); });
    c.reach(*this);
    const bool runBefore = GameController::isGameRunning;
    ASSERT_FALSE(runBefore);
    Press(c.key);
    harness->StepSeconds(0.6);
    EXPECT_EQ(GameController::isGameRunning, c.startsARun);
    EXPECT_EQ(Runs(), c.startsARun ? 1 : (Shown("Canvas/ContinueGameDialog") || Shown("Canvas/GameOverPanel") ? 1 : 0))
        << "one run at most";
  }
}

// The key pressed twice, or with a tap in the same frame, still starts one run.
TEST_F(PauseTest, ARetryKeyAndATapTogetherStartOneRun) {
  Boot();
  AtRestOnTheResults();
  harness->input().InjectKey(Key::R, true);
  harness->input().InjectKey(Key::R, false);
  Tap("Canvas/GameOverPanel/RetryButton");
  Press(Key::Space);
  harness->StepSeconds(0.6);
  EXPECT_EQ(Runs(), 1);
  harness->StepSeconds(1.2);
  EXPECT_EQ(Runs(), 1);
  EXPECT_TRUE(GameController::isGameRunning);
}

}  // namespace
