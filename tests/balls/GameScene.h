#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "balls/PreviewBalls.h"
#include "balls/PreviewEnvironments.h"
#include "balls/ThemeManager.h"
#include "core/DataStorage.h"
#include "core/GameManager.h"
#include "core/ScreenController.h"
#include "testing/Harness.h"

namespace wopple::testing {

// The game's own scene, booted headless on a fresh store; `Boot(ball)` first stores the chosen ball.
class GameScene : public ::testing::Test {
 protected:
  void SetUp() override { ScreenController::sceneType = ScreenController::SceneType::MAIN_MENU_PANEL; }
  void Boot(int storedBall = -1) {
    harness = std::make_unique<Harness>();
    if (storedBall >= 0) DataStorage::StoreSelectedBallIndex(storedBall);
    ASSERT_TRUE(harness->runtime().LoadScene("Game"));
    harness->Step();  // the theme switcher's first frame
    themes = ThemeManager::Instance();
    game = GameManager::Instance();
    ASSERT_NE(themes, nullptr);
  }
  GameObject* MainMenuBall() { return harness->Find("MainMenuPreview/Ball"); }
  GameObject* BallsBall() { return harness->Find("BallsPreview/Ball"); }
  GameObject* MainMenuMesh() { return MainMenuBall()->GetComponent<UIBallController>()->ballMeshObj.Get(); }
  GameObject* BallsMesh() { return BallsBall()->GetComponent<BallsPlayerController>()->ballMeshObj.Get(); }
  template <class A>
  std::shared_ptr<A> Asset(const std::string& name) {
    std::string error;
    auto a = harness->runtime().assets().Get<A>(name, error);
    EXPECT_TRUE(a) << error;
    return a;
  }
  // The children of a preview ball, its mesh and trail, that are not on their way out.
  static int LiveChildren(GameObject& ball) {
    int n = 0;
    for (Transform* t : ball.transform().children()) n += t->gameObject().IsDestroying() ? 0 : 1;
    return n;
  }

  std::unique_ptr<Harness> harness;
  ThemeManager* themes = nullptr;
  GameManager* game = nullptr;
};

}  // namespace wopple::testing
