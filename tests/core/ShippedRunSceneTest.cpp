#include <gtest/gtest.h>

#include "core/GameController.h"
#include "platform/physics/Rigidbody.h"
#include "shared/GameManager.h"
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

// The shipped balls' rolling is drawn from their velocity: their bodies never turn, whether the
// player's ball (any index) or a rival ball of a shipped segment rolling beside the run.
TEST(ShippedRunScene, BallBodiesNeverTurnWhileTheyRoll) {
  for (int ball : {0, 17, 45}) {
    SCOPED_TRACE(ball);
    Harness::Options o;
    o.scene = "Run";
    Harness harness(o);
    GameManager::Instance()->SelectedBallIndex(ball);
    harness.Step(2);
    GameObject& rivals = harness.world().Instantiate(*harness.runtime().content().Template("Segment10"),
                                                     Vec3(0, 0, 2000), Quat(1, 0, 0, 0));
    std::vector<Rigidbody*> bodies{harness.world().FindWithTag("Player")->GetComponent<Rigidbody>()};
    for (Transform* c : rivals.transform().children())
      if (c->gameObject().name().starts_with("Rival")) bodies.push_back(c->gameObject().GetComponent<Rigidbody>());
    ASSERT_EQ(bodies.size(), 3u);
    const float start = bodies[1]->position().z;
    for (int frame = 0; frame < 120; ++frame) {
      harness.Step();
      for (Rigidbody* rb : bodies) ASSERT_EQ(rb->rotation(), Quat(1, 0, 0, 0)) << rb->gameObject().name() << " at frame " << frame;
    }
    EXPECT_GT(bodies[1]->position().z, start + 30) << "the rival rolled";
  }
  GameController::isGameRunning = false;
}

}  // namespace
