// Collision begin between bodies and what they meet.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using Events = std::vector<std::string>;

// One kind of thing for the ball to run into. otherKinematic is read only when otherHasBody is
// true; a collider without a body leaves it unused.
struct Meeting {
  const char* name;
  bool otherHasBody;
  bool otherKinematic;
};

// Runs the same flight against each kind of Meeting, so the reported hit has to be the same
// whether or not the other side has a body.
class CollisionBegin : public ::testing::TestWithParam<Meeting> {};

TEST_P(CollisionBegin, ReportsTheOtherColliderObjectAndTagToBoth) {
  const Meeting& c = GetParam();
  PhysicsScene s;
  // Without gravity the ball flies straight along z and a dynamic wall hangs in place until it is
  // struck.
  s.physics.SetGravity({0, 0, 0});
  GameObject& ball = s.Ball("ball", {0, 0, 0});
  ball.SetTag("Player");
  GameObject& wall = s.Box("wall", {0, 0, 3}, {4, 4, 1});
  wall.SetTag("Obstacle");
  if (c.otherHasBody) wall.AddComponent<Rigidbody>().isKinematic = c.otherKinematic;
  if (c.otherHasBody) wall.GetComponent<Rigidbody>()->useGravity = false;
  EventLog& ballLog = ball.AddComponent<EventLog>();
  EventLog& wallLog = wall.AddComponent<EventLog>();
  ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
  s.Steps(40);

  EXPECT_EQ(ballLog.events, (Events{"hit:wall"}));
  EXPECT_EQ(wallLog.events, (Events{"hit:ball"}));
  ASSERT_EQ(ballLog.hits.size(), 1u);
  // The wall is 1 thick and centred at z 3, so its near face is at 2.5, which is where the contact
  // point must lie. The relative velocity is the ball's speed before the impact, not what the
  // solver leaves of it.
  const Collision& hit = ballLog.hits[0];
  EXPECT_EQ(hit.tag, "Obstacle");
  EXPECT_EQ(hit.collider, wall.GetComponent<BoxCollider>());
  EXPECT_TRUE(hit.gameObject == wall.ref());
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f) << "the normal points toward the ball";
  EXPECT_NEAR(hit.point.z, 2.5f, 0.05f);
  EXPECT_NEAR(hit.relativeVelocity.z, 10, 0.5f);
  ASSERT_EQ(wallLog.hits.size(), 1u);
  EXPECT_EQ(wallLog.hits[0].tag, "Player");
  // Each side gets a normal pointing toward itself, so the wall's is the ball's with the sign
  // turned.
  EXPECT_NEAR(wallLog.hits[0].normal.z, 1, 1e-3f);
  // Only a dynamic body gives way. Otherwise the ball's centre stops one radius short of the near
  // face, 2.5 - 0.5 = 2, with 0.01 allowed for penetration.
  if (c.otherHasBody && !c.otherKinematic) EXPECT_GT(wall.transform().position().z, 3.5f) << "the ball pushed the wall";
  else EXPECT_LE(ball.transform().position().z, 2.01f) << "the wall stopped the ball";
}

// The name ends up in the test's own name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Others, CollisionBegin,
                         ::testing::Values(Meeting{"static_collider", false, false},
                                           Meeting{"kinematic_body", true, true},
                                           Meeting{"dynamic_body", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// At 80 units a second, a ball 1 across overlaps the 0.05 wall for only 1.05 / 80, about 13 ms. A
// step longer than that can jump from one side to the other, so checking overlap at the end of
// steps is not enough.
TEST(CollisionBegin, AFastBallDoesNotPassThroughAThinWall) {
  for (float thickness : {0.05f, 0.2f}) {
    PhysicsScene s;
    s.physics.SetGravity({0, 0, 0});
    GameObject& ball = s.Ball("ball", {0, 0, 0});
    EventLog& log = ball.AddComponent<EventLog>();
    s.Box("wall", {0, 0, 10.3f}, {4, 4, thickness});
    ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 80});
    s.Steps(20);
    EXPECT_EQ(log.events, (Events{"hit:wall"})) << "thickness " << thickness;
    EXPECT_LT(ball.transform().position().z, 10.3f) << "thickness " << thickness;
  }
}

// The ball drops 0.1 onto the floor and stays there; the contact lasts for the remaining steps but
// must not be reported again.
TEST(CollisionBegin, RestingContactRaisesOneBeginOnly) {
  PhysicsScene s;
  s.Track(1, 10);
  GameObject& ball = s.Ball("ball", {0, 0.6f, 5});
  EventLog& log = ball.AddComponent<EventLog>();
  s.Steps(100);
  EXPECT_EQ(log.events, (Events{"hit:floor0"}));
}

TEST(CollisionBegin, NothingBetweenCollidersWithoutBodies) {
  PhysicsScene s;
  GameObject& mover = s.Box("mover", {0, 0, 0}, {1, 1, 1});
  EventLog& log = mover.AddComponent<EventLog>();
  s.Box("block", {0, 0, 2}, {1, 1, 1});
  for (int i = 0; i < 20; ++i) {
    // Twenty moves of 0.2 carry the mover from z 0 to 4, right through the block at 2. The moves
    // are small enough that the two overlap over several steps, so the silence is not due to a
    // skipped contact.
    mover.transform().SetLocalPosition(mover.transform().localPosition() + Vec3(0, 0, 0.2f));
    s.Steps(1);
  }
  EXPECT_TRUE(log.events.empty());
}

// A tweened box (no body) sweeps sideways into a ball resting on the floor.
TEST(KinematicMover, PushesARestingBallAndBothHearTheHit) {
  PhysicsScene s;
  s.Track(1, 20, 20);
  GameObject& ball = s.Ball("ball", {0, 0.5f, 10});
  EventLog& ballLog = ball.AddComponent<EventLog>();
  GameObject& pusher = s.Box("pusher", {-3, 0.5f, 10}, {1, 1, 1});
  pusher.SetTag("Obstacle");
  EventLog& pusherLog = pusher.AddComponent<EventLog>();
  // Linear easing keeps the speed at 6 units a second all the way. The 1.2 s below outlast the
  // tween, so the pusher has reached x 3 when the checks run.
  TweenPosition(pusher, {3, 0.5f, 10}, 1.0f).SetEase(Ease::Linear);
  StepSeconds(s.world, 1.2);

  EXPECT_GT(ball.transform().position().x, 3.4f) << "the ball was pushed ahead of the mover";
  EXPECT_NEAR(ball.transform().position().z, 10, 0.05f);
  // The pusher's underside is level with the floor, yet only the ball is logged, since neither
  // pusher nor floor has a body. The ball also hears the floor, so its own log is searched rather
  // than compared whole.
  EXPECT_EQ(pusherLog.events, (Events{"hit:ball"}));
  EXPECT_NE(std::find(ballLog.events.begin(), ballLog.events.end(), "hit:pusher"), ballLog.events.end());
  ASSERT_FALSE(ballLog.hits.empty());
  EXPECT_EQ(ballLog.hits.back().tag, "Obstacle");
}

// The ball settles first, so that a real resting contact exists when its support is moved. If that
// contact outlived the move, the ball would stay at 0.5 instead of falling below 0.
TEST(KinematicMover, AMoverThatLeavesStopsTouching) {
  // A moved piece of track leaps ahead (the preview scenes do this): what stood on it falls.
  PhysicsScene s;
  GameObject& piece = s.Box("piece", {0, -0.5f, 0}, {4, 1, 4});
  GameObject& ball = s.Ball("ball", {0, 0.5f, 0});
  s.Steps(20);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
  {
    Vec3 v = piece.transform().localPosition();
    v.z = 400;
    piece.transform().SetLocalPosition(v);
  }
  s.Steps(20);
  EXPECT_LT(ball.transform().position().y, 0.0f);
  EXPECT_NEAR(s.physics.Raycast({0, 10, 400}, -kUp, 20)->distance, 10, 1e-3f) << "the piece is where it went";
}

}  // namespace
