#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/ScreenController.h"
#include "platform/engine/Application.h"
#include "shared/GameManager.h"
#include "shared/MissionManager.h"
#include "shared/ScreenMessage.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using T = ScreenController::SceneType;

// A scene switched to in the middle of a run starts as the program's first scene does: the run
// flag, the mission tracker's flag, the back key's screen and the run's manager slot are back
// at their start values, and the new scene's own managers hold their slots.
TEST(ClassWideState, ASceneLoadedAfterARunStartsFromTheStartValues) {
  Harness::Options o;
  o.scene = "Game";
  Harness harness(o);
  harness.StepSeconds(5.6);  // the splash, then the flash over the menu
  SendScreenMessage(harness.world(), "ActivateMainMenuPanel", false);
  SendScreenMessage(harness.world(), "ActivateGamePlay", true);
  harness.Step(2);
  ASSERT_TRUE(GameController::isGameRunning);
  ASSERT_TRUE(MissionManager::startMissionCalculation);
  ASSERT_EQ(ScreenController::sceneType, T::GAME_PLAY);
  ASSERT_NE(GameController::Instance(), nullptr);

  harness.world().GetService<Application>()->LoadSceneAsync("Game");
  harness.Step();  // the old scene goes at the end of this frame
  harness.Step();  // the new one is built at the start of this one
  EXPECT_FALSE(GameController::isGameRunning);
  EXPECT_FALSE(MissionManager::startMissionCalculation);
  EXPECT_EQ(ScreenController::sceneType, T::MAIN_MENU_PANEL);
  EXPECT_EQ(GameController::Instance(), nullptr) << "no run in the new scene";
  EXPECT_EQ(GameManager::Instance(), harness.FindBehaviour<GameManager>());
  EXPECT_EQ(MissionManager::Instance(), harness.FindBehaviour<MissionManager>());
}

}  // namespace
