/*
 * Drives the game's scenes frame by frame and checks which panels show, and what
 * ScreenController::sceneType holds, after messages, the back key, taps and the passing of time.
 * Each test boots a scene first, and those about the menu then go on to it before acting. What the
 * action did is read back through Shown, sceneType or the Application service. sceneType is
 * static, so it belongs to no one panel: messages change it, the back key is answered by it, and
 * one test writes it by hand.
 */
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/ScreenController.h"
#include "panels/ScreenFlow.h"
#include "panels/GameScene.h"
#include "platform/engine/Application.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using T = ScreenController::SceneType;

// The screen flow of the game's own scenes, "Loading" and "Game", as they ship.
class ScreenFlowTest : public GameScene {
 protected:
  Application& App() { return *world().GetService<Application>(); }
  // The topmost element a finger on the middle of `path` lands on, and whether it is `path` or
  // inside it.
  bool TopmostUnderIs(const char* path) {
    // Hits come with the topmost element first, so only the front one decides; an element covering
    // the middle of `path` makes the answer false.
    const std::vector<Graphic*> hits = HitTestAll(world(), CentreOf(path), Screen());
    if (hits.empty()) return false;
    const GameObject* target = harness->Find(path);
    // Climbing the parents lets a hit on a child count for its owner, such as a label lying over
    // its button.
    for (const Transform* t = &hits.front()->transform(); t; t = t->parent())
      if (&t->gameObject() == target) return true;
    return false;
  }
};

// Two frames are enough for Loading to give way to Game, which opens on its splash with the menu
// hidden. The sleep timeout is read after the handover, so it has to hold in the new scene too.
TEST_F(ScreenFlowTest, TheLoadingSceneKeepsTheScreenAwakeAndHandsOverToTheGame) {
  Boot("Loading");
  harness->Step(2);
  EXPECT_EQ(App().activeScene(), "Game");
  EXPECT_EQ(App().sleepTimeout(), Application::kNeverSleep);
  EXPECT_TRUE(Shown("Canvas/SplashPanel"));
  EXPECT_FALSE(Shown("Canvas/MainMenuPanel"));
}

// One message and what must hold right after it: `panel` shows exactly when `on` is true, and
// sceneType has the given value.
struct MessageCase {
  const char* message;
  bool on;
  const char* panel;
  // The value may simply be left from an earlier row: both ActivateQuitPanel rows expect
  // MAIN_MENU_PANEL, which the row before them already expects.
  T sceneType;
};

// The rows run in order on one game, so moving a row can change what the next ones should expect.
// Closing the settings expects GAME_OVER_PANEL although they were opened from the menu: sceneType
// does not go back to the screen before.
TEST_F(ScreenFlowTest, MessagesSwitchTheirPanelAndTheScreenTheBackKeyActsOn) {
  Boot();
  ToMainMenu();
  EXPECT_TRUE(Shown("MainMenuPreview")) << "the menu opens over its preview scene";
  EXPECT_EQ(ScreenController::sceneType, T::MAIN_MENU_PANEL);
  const std::vector<MessageCase> cases{
      {"ActivateSettingsDialog", true, "Canvas/SettingsDialog", T::SETTINGS_DIALOG},
      {"ActivateSettingsDialog", false, "Canvas/SettingsDialog", T::GAME_OVER_PANEL},
      {"ActivateMainMenuPanel", true, "Canvas/MainMenuPanel", T::MAIN_MENU_PANEL},
      {"ActivateQuitPanel", true, "Canvas/QuitPanel", T::MAIN_MENU_PANEL},
      {"ActivateQuitPanel", false, "Canvas/QuitPanel", T::MAIN_MENU_PANEL},
      {"ActivateBallsShopPanel", true, "Canvas/BallsShopPanel", T::BALLS_PANEL},
      {"ActivateBallsShopPanel", false, "Canvas/BallsShopPanel", T::GAME_OVER_PANEL},
      {"ActivateMissionCompleteDialog", true, "Canvas/MissionCompleteDialog", T::MISSION_COMPLETE_DIALOG},
      {"ActivateMissionCompleteDialog", false, "Canvas/MissionCompleteDialog", T::GAME_OVER_PANEL},
      {"ActivateDiamondsRewardDialog", true, "Canvas/DiamondsRewardDialog", T::DIAMONDS_REWARD_DIALOG},
      {"ActivateDiamondsRewardDialog", false, "Canvas/DiamondsRewardDialog", T::GAME_OVER_PANEL},
      {"ActivateGameSplashPanel", true, "Canvas/SplashPanel", T::GAME_OVER_PANEL},
      {"ActivateGameSplashPanel", false, "Canvas/SplashPanel", T::GAME_OVER_PANEL},
      {"ActivateGameContinueDialog", true, "Canvas/ContinueGameDialog", T::GAME_OVER_PANEL},
      {"ActivateGameContinueDialog", false, "Canvas/ContinueGameDialog", T::GAME_OVER_PANEL},
      {"ActivateGameHUDPanel", true, "Canvas/GameHUDPanel", T::GAME_OVER_PANEL},
      {"ActivateGameOverPanel", true, "Canvas/GameOverPanel", T::GAME_OVER_PANEL},
      {"ActivateMainMenuPanel", false, "Canvas/MainMenuPanel", T::GAME_OVER_PANEL},
      {"ActivateGameOverPanel", false, "Canvas/GameOverPanel", T::GAME_OVER_PANEL},
  };
  for (const MessageCase& c : cases) {
    Send(c.message, c.on);
    EXPECT_EQ(Shown(c.panel), c.on) << c.message << " " << c.on;
    EXPECT_EQ(ScreenController::sceneType, c.sceneType) << c.message << " " << c.on;
  }
}

// Follows runs through creation and destruction: a run starts as a root object at the origin,
// false removes it, and true adds one without removing those that exist.
TEST_F(ScreenFlowTest, GamePlayMessagesCreateAFreshRunAndDestroyTheOldOne) {
  Boot();
  ToMainMenu();
  Send("ActivateGamePlay", true);
  EXPECT_EQ(ScreenController::sceneType, T::GAME_PLAY);
  harness->Step();
  GameController* first = GameController::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().position(), Vec3(0));
  EXPECT_EQ(first->transform().parent(), nullptr);
  // `first` must not be used once the run is destroyed, so this reference is kept to ask later
  // whether the object still lives.
  const ObjectRef old = first->gameObject().ref();
  Send("ActivateGamePlay", false);
  harness->Step();
  EXPECT_FALSE(old) << "the run's object and everything under it are gone";
  EXPECT_EQ(Runs(), 0);
  Send("ActivateGamePlay", true);
  Send("ActivateGamePlay", true);  // whatever exists, true always makes a new run
  harness->Step();
  ASSERT_NE(GameController::Instance(), nullptr);
  EXPECT_FALSE(GameController::Instance()->gameObject().ref() == old) << "a new game-play object";
  // None was left after the false message, so two true messages make exactly two.
  EXPECT_EQ(Runs(), 2);
}

// A row sets at most one of `opened` and `closed`; with both null the back key must leave all the
// panels alone.
struct BackCase {
  T sceneType;
  const char* opened;  // what should be showing after the back key, or nullptr for no change
  const char* closed;
};

TEST_F(ScreenFlowTest, TheBackKeyActsOnTheScreenShowing) {
  Boot();
  ToMainMenu();
  const std::vector<BackCase> cases{
      {T::MAIN_MENU_PANEL, "Canvas/QuitPanel", nullptr},
      {T::GAME_OVER_PANEL, "Canvas/QuitPanel", nullptr},
      {T::SETTINGS_DIALOG, nullptr, "Canvas/SettingsDialog"},
      {T::MISSION_COMPLETE_DIALOG, nullptr, "Canvas/MissionCompleteDialog"},
      {T::DIAMONDS_REWARD_DIALOG, nullptr, "Canvas/DiamondsRewardDialog"},
      {T::GAME_PLAY, nullptr, nullptr},
      {T::QUIT_DIALOG, nullptr, nullptr},
      {T::GAME_CONTINUE_DIALOG, nullptr, nullptr},
      {T::SPLASH_PANEL, nullptr, nullptr},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.sceneType));
    // Each round starts from the same state, quit panel closed and three dialogs open, so that
    // either an opening or a closing can be seen.
    Send("ActivateQuitPanel", false);
    Send("ActivateSettingsDialog", true);
    Send("ActivateMissionCompleteDialog", true);
    Send("ActivateDiamondsRewardDialog", true);
    // Set after the messages, because they write sceneType themselves: the last one would leave
    // DIAMONDS_REWARD_DIALOG for every row.
    ScreenController::sceneType = c.sceneType;
    harness->Back();
    harness->Step(2);
    if (c.opened) {
      EXPECT_TRUE(Shown(c.opened));
    }
    if (c.closed) {
      EXPECT_FALSE(Shown(c.closed));
    }
    if (!c.opened && !c.closed) {
      EXPECT_FALSE(Shown("Canvas/QuitPanel"));
      EXPECT_TRUE(Shown("Canvas/SettingsDialog"));
      EXPECT_TRUE(Shown("Canvas/MissionCompleteDialog"));
      EXPECT_TRUE(Shown("Canvas/DiamondsRewardDialog"));
    }
  }
}

// The splash gives way after 4 s under its black flash. The menu is still being put together in
// its first frames (its entry has not begun, its preview camera not yet found its ball): the flash
// covers it wholly from the first frame it shows, then only fades.
TEST_F(ScreenFlowTest, TheSplashGivesWayToTheMenuUnderABlackFlashThatCoversItsFirstFrames) {
  Boot();
  // Just short of the 4 s, so nothing may have changed yet.
  harness->StepSeconds(3.9);
  EXPECT_TRUE(Shown("Canvas/SplashPanel"));
  EXPECT_FALSE(Shown("Canvas/MainMenuPanel"));
  EXPECT_FALSE(Shown("Canvas/SplashFlash"));
  int menuFrames = 0;
  float lastAlpha = 1;
  // At most 180 frames, 3 s, which leaves room for the change and the whole fade.
  for (int frame = 0; frame < 60 * 3; ++frame) {
    harness->Step();
    // Until the menu shows, the splash must still be there, so no frame is without both.
    if (!Shown("Canvas/MainMenuPanel")) {
      EXPECT_TRUE(Shown("Canvas/SplashPanel")) << "frame " << frame << ": neither splash nor menu";
      continue;
    }
    ++menuFrames;
    EXPECT_FALSE(Shown("Canvas/SplashPanel"));
    if (!Shown("Canvas/SplashFlash")) {
      // 60 * 1.4 is 84 frames, so the flash must still be showing on the menu's 84th.
      EXPECT_GT(menuFrames, 60 * 1.4) << "the flash went early";
      break;
    }
    const float alpha = harness->Find("Canvas/SplashFlash")->GetComponent<Image>()->alpha();
    // Half a second of full black, counted from the menu's first frame and not from the flash's.
    if (menuFrames <= 30) {
      EXPECT_EQ(alpha, 1) << "menu frame " << menuFrames << " shows through the flash";
    }
    EXPECT_LE(alpha, lastAlpha) << "menu frame " << menuFrames;
    lastAlpha = alpha;
  }
  // Without this, a menu that never appeared would pass the flash checks by skipping them all.
  EXPECT_GT(menuFrames, 0);
  EXPECT_FALSE(Shown("Canvas/SplashFlash")) << "faded out, the flash switches itself off";
  EXPECT_TRUE(Shown("Canvas/MainMenuPanel"));
}

// A flash switched off half-way and on again plays a whole flash: nothing of the first ends it.
TEST_F(ScreenFlowTest, AFlashShownAgainAfterASwitchOffPlaysWhole) {
  Boot();
  ToMainMenu();
  GameObject& flash = *harness->Find("Canvas/Flash");
  flash.SetActive(true);
  harness->StepSeconds(1);  // half-way out
  // Off and on with no frame between, so the switching alone has to drop what is left of the first
  // flash.
  flash.SetActive(false);
  flash.SetActive(true);
  // This is 2 s after the first flash began but only 1 s into the second. An ending left over from
  // the first would have come by now; the second's own comes within the next 0.6 s.
  harness->StepSeconds(1);
  EXPECT_TRUE(flash.activeSelf()) << "the first flash's last step switched off the second";
  harness->StepSeconds(0.6);
  EXPECT_FALSE(flash.activeSelf());
}

// Back during the splash asks to quit: the quit panel lies over the splash, seen and tapped there.
TEST_F(ScreenFlowTest, BackDuringTheSplashOpensTheQuitPanelOverTheSplash) {
  Boot();
  harness->StepSeconds(1);
  harness->Back();
  harness->StepSeconds(0.6);  // the dialog grows in
  ASSERT_TRUE(Shown("Canvas/QuitPanel"));
  ASSERT_TRUE(Shown("Canvas/SplashPanel"));
  // The back key leaves the value the menu has, although the splash is still up.
  EXPECT_EQ(ScreenController::sceneType, T::MAIN_MENU_PANEL);
  for (const char* button : {"Canvas/QuitPanel/Cancel", "Canvas/QuitPanel/Quit", "Canvas/QuitPanel/Question"})
    EXPECT_TRUE(TopmostUnderIs(button)) << button << " is under the splash";

  Tap("Canvas/QuitPanel/Cancel");
  harness->Step();
  EXPECT_FALSE(Shown("Canvas/QuitPanel"));
  EXPECT_TRUE(Shown("Canvas/SplashPanel"));
  // The waits add up to well under 4 s, so this second Back still falls within the splash and
  // shows that a cancelled panel can be opened again.
  harness->Back();
  harness->StepSeconds(0.6);
  Tap("Canvas/QuitPanel/Quit");
  EXPECT_TRUE(App().quitRequested());
}

TEST_F(ScreenFlowTest, OnTheMenuTheQuitPanelQuitsOrCloses) {
  Boot();
  ToMainMenu();
  harness->Back();
  harness->StepSeconds(0.6);
  ASSERT_TRUE(Shown("Canvas/QuitPanel"));
  harness->Back();  // again: the same message, nothing changes
  harness->StepSeconds(0.1);
  EXPECT_TRUE(Shown("Canvas/QuitPanel"));
  Tap("Canvas/QuitPanel/Cancel");
  harness->Step();
  EXPECT_FALSE(Shown("Canvas/QuitPanel"));
  // Cancel only closes the panel: no quit is asked for, and the menu stays up beneath it.
  EXPECT_FALSE(App().quitRequested());
  EXPECT_TRUE(Shown("Canvas/MainMenuPanel"));
  harness->Back();
  harness->StepSeconds(0.6);
  Tap("Canvas/QuitPanel/Quit");
  EXPECT_TRUE(App().quitRequested());
}

}  // namespace
