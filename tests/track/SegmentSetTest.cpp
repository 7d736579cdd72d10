// The game's own segment set, as the run controller of the game-play template holds it: the
// pieces every segment needs, joins that are clear, holes that a jumper pad bridges, and the
// bonus segment at its place.
#include <gtest/gtest.h>

#include "shared/GameConstants.h"
#include "core/GameController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "testing/Harness.h"
#include "core/SegmentTriggers.h"
#include "core/PlatformController.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

constexpr uint32_t kGround = 1u << 8;

class SegmentSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<Harness>(Harness::Options{});
    const Prototype* gamePlay = harness->runtime().content().Template("GamePlay");
    ASSERT_NE(gamePlay, nullptr);
    // Read the list from a copy made inactive, so no run starts.
    GameObject& holder = harness->world().CreateObject("Holder");
    holder.SetActive(false);
    GameObject& copy = harness->world().Instantiate(*gamePlay, &holder.transform());
    segments = copy.GetComponent<GameController>()->PlateformPrefs();
  }
  // A copy of segment i at the origin, with its colliders in the physics world.
  GameObject& Lay(size_t i) {
    GameObject& s = harness->world().Instantiate(*segments[i], Vec3(0), Quat(1, 0, 0, 0));
    harness->Step(2);
    return s;
  }
  PhysicsWorld& Physics() { return *harness->world().GetService<PhysicsWorld>(); }
  bool Blocked(float x, float z0, float length) {
    const uint32_t everything = ~kGround;
    for (float y : {0.2f, 0.5f, 0.9f})
      if (Physics().Raycast(Vec3(x, y, z0), kForward, length, everything)) return true;
    return false;
  }
  static int CountTagged(Transform& t, const char* tag) {
    int n = t.gameObject().CompareTag(tag);
    for (Transform* c : t.children()) n += CountTagged(*c, tag);
    return n;
  }

  std::unique_ptr<Harness> harness;
  std::vector<const Prototype*> segments;
};

TEST_F(SegmentSetTest, EverySegmentHasItsTriggersAClearJoinAndBridgedHoles) {
  ASSERT_GT(segments.size(), static_cast<size_t>(GameConstants::DIAMONDS_REWARD_TRACK_INDEX));
  for (size_t i = 0; i < segments.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    GameObject& s = Lay(i);
    bool spawner = false, entry = false, remover = false;
    for (Transform* c : s.transform().children()) {
      spawner |= c->gameObject().CompareTag(GameConstants::TAG_SPAWNER);
      entry |= c->gameObject().GetComponent<EntryDetection>() != nullptr;
      remover |= c->gameObject().GetComponent<Destroyer>() != nullptr;
    }
    EXPECT_TRUE(spawner && entry && remover);
    EXPECT_NE(s.GetComponent<PlatformController>(), nullptr);

    // The first and last 10 units are open across the whole lane: rows keep their rhythm across
    // the join of any two segments (RunPace checks it), and none stands on the join itself.
    for (float x = -4; x <= 4; x += 1) {
      EXPECT_FALSE(Blocked(x, 0.5f, 9.5f)) << "start, x " << x;
      EXPECT_FALSE(Blocked(x, 290, 9.5f)) << "end, x " << x;
    }
    // Every stretch without floor starts within 9 units past a jumper pad across the track and is
    // at most 6 units long.
    float holeStart = -1;
    for (float z = 0.5f; z < 300; z += 0.5f) {
      const bool floor = Physics().Raycast(Vec3(0, 0.5f, z), -kUp, 2, kGround).has_value();
      if (!floor && holeStart < 0) {
        holeStart = z;
        const auto pad = Physics().Raycast(Vec3(0, 0.05f, z), -kForward, 9, ~0u, true);
        EXPECT_TRUE(pad && pad->collider->gameObject().CompareTag(GameConstants::TAG_JUMPER)) << "hole at " << z;
      } else if (floor && holeStart >= 0) {
        EXPECT_LE(z - holeStart, 6.5f) << "hole at " << holeStart;
        holeStart = -1;
      }
    }
    harness->world().Destroy(s);
    harness->Step();
  }
}

TEST_F(SegmentSetTest, TheBonusSegmentCarriesDiamondsAndNothingInTheWay) {
  GameObject& bonus = Lay(GameConstants::DIAMONDS_REWARD_TRACK_INDEX);
  EXPECT_EQ(CountTagged(bonus.transform(), GameConstants::TAG_OBSTACLE), 0);
  EXPECT_EQ(CountTagged(bonus.transform(), GameConstants::TAG_JUMPER), 0);
  EXPECT_GE(bonus.transform().Find("Diamonds")->children().size(), 50u);
}

bool Carries(const Prototype& p, const std::string& type) {
  for (const ComponentPrototype& c : p.components)
    if (c.typeName == type) return true;
  for (const Prototype& c : p.children)
    if (Carries(c, type)) return true;
  return false;
}

TEST_F(SegmentSetTest, EveryObstacleKindAppearsInTwoSegmentsAndRivalsInThree) {
  const std::vector<std::pair<std::string, int>> wanted{
      {"Obstacle", 2}, {"OpenWayObstacle", 2}, {"Bouncing", 2}, {"CubeHorizontalMovement", 2}, {"CubesPopUp", 2},
      {"FallDownPillars", 2}, {"MovingRotator", 2}, {"RandomCubeMovement", 2}, {"TableRotator", 2}, {"WallCube", 2},
      {"WallCubeMovement", 2}, {"TrianglesUpDownMovement", 2}, {"TimerDestroy", 2}, {"MidewayDetection", 2},
      {"AIBallController", 3}};
  for (const auto& [type, least] : wanted) {
    int n = 0;
    for (const Prototype* s : segments) n += Carries(*s, type);
    EXPECT_GE(n, least) << type;
  }
}

}  // namespace
