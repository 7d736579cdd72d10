// A crash in the game's own content: the ball left alone rolls straight into an obstacle and
// leaves its effects, the explosion in the chosen ball's colour.
#include <gtest/gtest.h>

#include "balls/ThemeManager.h"
#include "core/GameController.h"
#include "shared/ScreenMessage.h"
#include "platform/render/ParticleSystem.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

TEST(Crash, TheBallLeavesItsSplashAndAnExplosionInItsOwnColourUnderTheRun) {
  Harness::Options o;
  o.scene = "Game";
  Harness h(o);
  h.Step();
  SendScreenMessage(h.world(), "ActivateGamePlay", true);
  h.Step();
  GameController* run = GameController::Instance();
  ASSERT_NE(run, nullptr);
  for (int i = 0; i < 60 * 60 && GameController::isGameRunning; ++i) h.Step();
  ASSERT_FALSE(GameController::isGameRunning) << "a ball nobody steers meets an obstacle within a minute";
  Transform* explosion = run->transform().Find("Explosion");
  ASSERT_NE(explosion, nullptr);
  ASSERT_NE(run->transform().Find("Splash"), nullptr);
  const Color expected = ThemeManager::Instance()->BallExplosionColor();
  ASSERT_FALSE(expected.r == 1 && expected.g == 1 && expected.b == 1) << "the first ball's colour differs from the template's white";
  const Color got = explosion->gameObject().GetComponent<ParticleSystem>()->startColor;
  EXPECT_EQ(got.r, expected.r);
  EXPECT_EQ(got.g, expected.g);
  EXPECT_EQ(got.b, expected.b);
  EXPECT_FALSE(run->transform().Find("Ball")->gameObject().activeSelf());
}

}  // namespace
