#include <gtest/gtest.h>

#include "BallsScene.h"
#include "balls/BallsCameraFollow.h"
#include "shared/GameConstants.h"
#include "shared/ScreenMessage.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using PreviewScenesTest = BallsScene;

struct TrailCase {
  int ball;
  bool trail;
};

TEST_F(PreviewScenesTest, TheTrailRuleFollowsTheChosenBallInBothPreviews) {
  BootWithBall();
  GameObject* menuTrail = harness->Find("MainMenuPreview/Ball/Trail");
  GameObject* ballsTrail = harness->Find("BallsPreview/Ball/Trail");
  for (const TrailCase& c : {TrailCase{38, true}, {39, false}, {42, true}, {45, false}, {0, true}}) {
    SCOPED_TRACE(c.ball);
    game->SelectedBallIndex(c.ball);
    // The mesh change applies the rule at once.
    themes->ChangeBallsScreenBall(c.ball);
    themes->ChangeMainMenuScreenBall(c.ball);
    EXPECT_EQ(menuTrail->activeSelf(), c.trail);
    EXPECT_EQ(ballsTrail->activeSelf(), c.trail);
  }
  // The rule reads the chosen index, not the mesh on show.
  game->SelectedBallIndex(40);
  themes->ChangeBallsScreenBall(2);
  EXPECT_FALSE(ballsTrail->activeSelf());
}

TEST_F(PreviewScenesTest, TheStoredBallWithoutATrailStartsWithoutOne) {
  BootWithBall(43);
  harness->StepSeconds(4.5);  // the main menu and its preview are up, the preview ball has started
  EXPECT_FALSE(harness->Find("MainMenuPreview/Ball/Trail")->activeSelf());
  EXPECT_FALSE(harness->Find("BallsPreview/Ball/Trail")->activeSelf());
}

// The main-menu ball rolls at 12 units a second over two 200-unit pieces: each time it reaches a
// piece's end, that piece goes 200 past the last one moved, so the track never runs out.
TEST_F(PreviewScenesTest, TheMainMenuTrackPiecesLeapfrogBy200) {
  BootWithBall();
  harness->StepSeconds(4.5);
  auto* root = harness->Find("MainMenuPreview")->GetComponent<UIEnvironmentController>();
  Transform& piece1 = harness->Find("MainMenuPreview/Platform1")->transform();
  Transform& piece2 = harness->Find("MainMenuPreview/Platform2")->transform();
  GameObject* ball = MainMenuBall();
  EXPECT_FLOAT_EQ(root->platformZPosition, 200);
  float expected = 200;
  for (Transform* next : {&piece1, &piece2, &piece1}) {
    // Run until the ball has passed the end of the piece that is behind.
    const float end = next->position().z + 200;
    for (int guard = 0; ball->transform().position().z < end + 1 && guard < 4000; ++guard) harness->Step();
    expected += 200;
    EXPECT_FLOAT_EQ(root->platformZPosition, expected);
    EXPECT_FLOAT_EQ(next->position().z, expected);
    EXPECT_FLOAT_EQ(next->position().x, 0) << "only the forward position changes";
  }
  EXPECT_FLOAT_EQ(piece2.position().z, 600);
  EXPECT_FLOAT_EQ(piece1.position().z, 800);
  // Straight ahead at its speed, never sideways or down, touching the floor all along.
  EXPECT_NEAR(ball->transform().position().x, 0, 1e-4);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 1e-3);
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().z, 12, 1e-4);
}

TEST_F(PreviewScenesTest, TheMainMenuPreviewGoesAtTheFirstRunAndTheCollectionPreviewOnlyPauses) {
  BootWithBall();
  harness->StepSeconds(4.5);
  GameObject* balls = harness->Find("BallsPreview");
  balls->SetActive(true);  // the panel opens
  harness->StepSeconds(2);
  const float rolled = BallsBall()->transform().position().z;
  EXPECT_GT(rolled, 4 + 8 * 1.9f);
  balls->SetActive(false);  // and closes
  harness->StepSeconds(1);
  EXPECT_FLOAT_EQ(BallsBall()->transform().position().z, rolled);

  SendScreenMessage(harness->world(), GameConstants::ACTIVATE_MAIN_MENU_PANEL, false);
  SendScreenMessage(harness->world(), GameConstants::ACTIVATE_GAME_PLAY, true);
  harness->Step(2);
  EXPECT_EQ(harness->Find("MainMenuPreview"), nullptr);
  ASSERT_EQ(harness->Find("BallsPreview"), balls);

  balls->SetActive(true);
  harness->Step();
  EXPECT_NEAR(BallsBall()->transform().position().z, rolled, 0.5f) << "it rolls on from where it stopped";
  harness->StepSeconds(1);
  EXPECT_GT(BallsBall()->transform().position().z, rolled + 7);
}

TEST_F(PreviewScenesTest, TheCollectionCameraKeepsItsOffsetFromTheBall) {
  BootWithBall();
  GameObject* balls = harness->Find("BallsPreview");
  Transform& camera = harness->Find("BallsPreview/Camera")->transform();
  const Vec3 offset = camera.position() - BallsBall()->transform().position();
  balls->SetActive(true);
  for (int frame = 0; frame < 90; ++frame) {
    harness->Step();
    const Vec3 now = camera.position() - BallsBall()->transform().position();
    ASSERT_NEAR(glm::distance(now, offset), 0, 1e-3) << "frame " << frame;
  }
}

TEST_F(PreviewScenesTest, ABallSpeedOfZeroLeavesTheBallStanding) {
  BootWithBall();
  auto* ball = BallsBall()->GetComponent<BallsPlayerController>();
  ball->ballSpeed = 0;
  harness->Find("BallsPreview")->SetActive(true);
  const Vec3 start = BallsBall()->transform().position();
  harness->StepSeconds(1);
  EXPECT_NEAR(glm::distance(BallsBall()->transform().position(), start), 0, 1e-3);
}

}  // namespace
