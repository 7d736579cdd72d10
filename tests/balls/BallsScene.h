#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "panels/BallsPanelController.h"
#include "balls/PreviewBalls.h"
#include "balls/PreviewEnvironments.h"
#include "balls/ThemeManager.h"
#include "panels/GameScene.h"

namespace wopple::testing {

// The game's own scene on a fresh store, as the panels' tests boot it, with the ball collection,
// the theme switcher and the two preview balls at hand.
class BallsScene : public GameScene {
 protected:
  // `storedBall` >= 0 is stored as the chosen ball before the scene exists.
  void BootWithBall(int storedBall = -1) {
    Boot("Game", [storedBall] {
      if (storedBall >= 0) DataStorage::StoreSelectedBallIndex(storedBall);
    });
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
  // The children of a preview ball (its mesh and trail) that are not on their way out.
  static int LiveChildren(GameObject& ball) {
    int n = 0;
    for (Transform* t : ball.transform().children()) n += t->gameObject().IsDestroying() ? 0 : 1;
    return n;
  }

  ThemeManager* themes = nullptr;
  GameManager* game = nullptr;
};

}  // namespace wopple::testing
