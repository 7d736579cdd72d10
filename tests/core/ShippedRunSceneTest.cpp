#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/GameManager.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// The bare run scene as the game ships it (`--scene Run`): whichever ball the collection has
// chosen, the run starts with a ball on the track.
TEST(ShippedRunScene, EveryBallIndexStartsARunWithABall) {
  for (int ball : {0, 17, 45}) {
    Harness::Options o;
    o.scene = "Run";
    Harness harness(o);
    ASSERT_NE(GameManager::Instance(), nullptr);
    GameManager::Instance()->SelectedBallIndex(ball);
    harness.Step(2);
    EXPECT_TRUE(GameController::isGameRunning);
    EXPECT_NE(harness.world().FindWithTag("Player"), nullptr) << "no ball for index " << ball;
  }
}

}  // namespace
