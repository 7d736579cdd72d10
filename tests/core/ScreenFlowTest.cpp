#include <gtest/gtest.h>

#include "RunContent.h"
#include "core/GameController.h"
#include "core/ScreenController.h"
#include "core/ScreenFlow.h"
#include "platform/engine/Application.h"
#include "platform/ui/Image.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using T = ScreenController::SceneType;

// The run's content plus a camera with the screen switcher, the back key, the splash and a panel
// for every screen message (all hidden but the splash), a quit panel with its two buttons, and a
// black flash image.
const std::string kScreens = std::string(R"({"objects": [
  {"name": "Managers", "components": [{"type": "GameManager"}, {"type": "MissionManager"}, )") + kWiredSoundManager + "], " +
                             kSoundManagerChannels + R"(},
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"},
    {"type": "ScreenController", "gamePlayPref": "GamePlay", "mainMenuPanel": "Canvas/MainMenu", "gameOverPanel": "Canvas/GameOver",
     "gameHUDPanel": "Canvas/HUD", "quitGamePanel": "Canvas/Quit", "gameUIEnvironmentObj": "Preview",
     "settingsDialog": "Canvas/Settings", "ballsShopPanel": "Canvas/Balls", "missionCompleteDialog": "Canvas/MissionComplete",
     "gameContinueDialog": "Canvas/Continue", "gameSplashPanel": "Canvas/Splash", "diamondsRewardDialog": "Canvas/Reward"},
    {"type": "BackButtonController"}, {"type": "SplashPanelController", "blackFlashImageObj": "Canvas/Flash"}]},
  {"name": "Preview", "active": false},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Splash"}, {"name": "MainMenu", "active": false}, {"name": "GameOver", "active": false},
    {"name": "HUD", "active": false}, {"name": "Settings", "active": false}, {"name": "Balls", "active": false},
    {"name": "MissionComplete", "active": false}, {"name": "Continue", "active": false}, {"name": "Reward", "active": false},
    {"name": "Quit", "active": false, "components": [{"type": "QuitPanelController"}], "children": [
      {"name": "Quit", "components": [{"type": "UIRect"}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "Cancel", "components": [{"type": "UIRect"}, {"type": "Image"}, {"type": "Button"}]}]},
    {"name": "Flash", "active": false, "components": [{"type": "UIRect"}, {"type": "Image", "color": "#00000000"}, {"type": "FlashAnimation"}]}]}]})";

class ScreenFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenController::sceneType = T::MAIN_MENU_PANEL;  // class-wide: as at application start
    ComponentRegistry::Instance().Register<MessageLog>("MessageLog");  // the run content's own scene uses it
    WriteRunContent(content.path(), 7);
    WriteFile(content / "scenes" / "Game.json", kScreens);
    WriteFile(content / "scenes" / "Loading.json",
              R"({"objects": [{"name": "Loader", "components": [{"type": "LoadingPanelController"}]}]})");
  }
  void Boot(const char* scene) {
    Harness::Options o;
    o.contentDir = content.path();
    o.scene = scene;
    harness = std::make_unique<Harness>(o);
  }
  bool Shown(const char* path) { return harness->Find(path)->activeSelf(); }
  void Send(const char* message, bool on) { SendScreenMessage(harness->world(), message, on); }
  TempDir content;
  std::unique_ptr<Harness> harness;
};

TEST_F(ScreenFlowTest, TheLoadingSceneKeepsTheScreenAwakeAndHandsOverToTheGame) {
  Boot("Loading");
  harness->Step(2);
  EXPECT_EQ(harness->world().GetService<Application>()->activeScene(), "Game");
  EXPECT_EQ(harness->Find("Loader"), nullptr);
  EXPECT_EQ(harness->world().GetService<Application>()->sleepTimeout(), Application::kNeverSleep);
}

struct MessageCase {
  const char* message;
  bool on;
  const char* panel;
  T sceneType;
};

TEST_F(ScreenFlowTest, MessagesSwitchTheirPanelAndTheScreenTheBackKeyActsOn) {
  Boot("Game");
  const std::vector<MessageCase> cases{
      {"ActivateSettingsDialog", true, "Canvas/Settings", T::SETTINGS_DIALOG},
      {"ActivateSettingsDialog", false, "Canvas/Settings", T::GAME_OVER_PANEL},
      {"ActivateMainMenuPanel", true, "Canvas/MainMenu", T::MAIN_MENU_PANEL},
      {"ActivateQuitPanel", true, "Canvas/Quit", T::MAIN_MENU_PANEL},
      {"ActivateQuitPanel", false, "Canvas/Quit", T::MAIN_MENU_PANEL},
      {"ActivateBallsShopPanel", true, "Canvas/Balls", T::BALLS_PANEL},
      {"ActivateBallsShopPanel", false, "Canvas/Balls", T::GAME_OVER_PANEL},
      {"ActivateMissionCompleteDialog", true, "Canvas/MissionComplete", T::MISSION_COMPLETE_DIALOG},
      {"ActivateMissionCompleteDialog", false, "Canvas/MissionComplete", T::GAME_OVER_PANEL},
      {"ActivateDiamondsRewardDialog", true, "Canvas/Reward", T::DIAMONDS_REWARD_DIALOG},
      {"ActivateDiamondsRewardDialog", false, "Canvas/Reward", T::GAME_OVER_PANEL},
      {"ActivateGameContinueDialog", true, "Canvas/Continue", T::GAME_OVER_PANEL},
      {"ActivateGameHUDPanel", true, "Canvas/HUD", T::GAME_OVER_PANEL},
      {"ActivateGameOverPanel", true, "Canvas/GameOver", T::GAME_OVER_PANEL},
      {"ActivateMainMenuPanel", false, "Canvas/MainMenu", T::GAME_OVER_PANEL},
  };
  for (const MessageCase& c : cases) {
    Send(c.message, c.on);
    EXPECT_EQ(Shown(c.panel), c.on) << c.message << " " << c.on;
    EXPECT_EQ(ScreenController::sceneType, c.sceneType) << c.message << " " << c.on;
  }
  Send("ActivateMainMenuPanel", true);
  EXPECT_TRUE(Shown("Preview")) << "the menu opens over its preview scene";
}

TEST_F(ScreenFlowTest, GamePlayMessagesCreateAFreshRunAndDestroyTheOldOne) {
  Boot("Game");
  Send("ActivateGamePlay", true);
  EXPECT_EQ(ScreenController::sceneType, T::GAME_PLAY);
  harness->Step();
  GameController* first = GameController::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().position(), Vec3(0));
  EXPECT_EQ(first->transform().parent(), nullptr);
  const ObjectRef old = first->gameObject().ref();
  Send("ActivateGamePlay", false);
  harness->Step();
  EXPECT_FALSE(old) << "the run's object and everything under it are gone";
  Send("ActivateGamePlay", true);
  harness->Step();
  ASSERT_NE(GameController::Instance(), nullptr);
  EXPECT_FALSE(GameController::Instance()->gameObject().ref() == old) << "a new game-play object";
}

struct BackCase {
  T sceneType;
  const char* opened;  // what should be showing after the back key, or nullptr for no change
  const char* closed;
};

TEST_F(ScreenFlowTest, TheBackKeyActsOnTheScreenShowing) {
  Boot("Game");
  const std::vector<BackCase> cases{
      {T::MAIN_MENU_PANEL, "Canvas/Quit", nullptr},
      {T::GAME_OVER_PANEL, "Canvas/Quit", nullptr},
      {T::SETTINGS_DIALOG, nullptr, "Canvas/Settings"},
      {T::MISSION_COMPLETE_DIALOG, nullptr, "Canvas/MissionComplete"},
      {T::DIAMONDS_REWARD_DIALOG, nullptr, "Canvas/Reward"},
      {T::GAME_PLAY, nullptr, nullptr},
      {T::QUIT_DIALOG, nullptr, nullptr},
  };
  for (const BackCase& c : cases) {
    Send("ActivateQuitPanel", false);
    Send("ActivateSettingsDialog", true);
    Send("ActivateMissionCompleteDialog", true);
    Send("ActivateDiamondsRewardDialog", true);
    ScreenController::sceneType = c.sceneType;
    harness->Back();
    harness->Step(2);
    if (c.opened) {
      EXPECT_TRUE(Shown(c.opened)) << static_cast<int>(c.sceneType);
    }
    if (c.closed) {
      EXPECT_FALSE(Shown(c.closed)) << static_cast<int>(c.sceneType);
    }
    if (!c.opened && !c.closed) {
      EXPECT_FALSE(Shown("Canvas/Quit")) << static_cast<int>(c.sceneType);
      EXPECT_TRUE(Shown("Canvas/Settings")) << static_cast<int>(c.sceneType);
    }
  }
}

TEST_F(ScreenFlowTest, TheSplashGivesWayToTheMenuAfterFourSecondsUnderAFlashThatFades) {
  Boot("Game");
  harness->StepSeconds(3.9);
  EXPECT_TRUE(Shown("Canvas/Splash"));
  EXPECT_FALSE(Shown("Canvas/MainMenu"));
  harness->Back();  // back during the splash asks to quit
  harness->Step(2);
  EXPECT_TRUE(Shown("Canvas/Quit"));
  harness->StepSeconds(0.2);
  EXPECT_FALSE(Shown("Canvas/Splash"));
  EXPECT_TRUE(Shown("Canvas/MainMenu"));
  EXPECT_TRUE(Shown("Canvas/Flash"));
  Image& flash = *harness->Find("Canvas/Flash")->GetComponent<Image>();
  harness->StepSeconds(0.3);  // about 0.45 s into the flash: nearly opaque
  EXPECT_GT(flash.alpha(), 0.8f);
  harness->StepSeconds(1.2);
  EXPECT_FALSE(Shown("Canvas/Flash")) << "faded out, the flash switches itself off";
}

TEST_F(ScreenFlowTest, TheQuitPanelQuitsOrCloses) {
  Boot("Game");
  Send("ActivateQuitPanel", true);
  harness->Find("Canvas/Quit")->GetComponent<QuitPanelController>()->OnCancelButtonClick();
  EXPECT_FALSE(Shown("Canvas/Quit"));
  EXPECT_FALSE(harness->world().GetService<Application>()->quitRequested());
  Send("ActivateQuitPanel", true);
  harness->Find("Canvas/Quit")->GetComponent<QuitPanelController>()->OnQuitButtonClick();
  EXPECT_TRUE(harness->world().GetService<Application>()->quitRequested());
}

}  // namespace
