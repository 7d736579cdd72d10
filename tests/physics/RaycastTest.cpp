// Ray casts: nearest hit, layer masks, triggers, shapes, and what is not in the world.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// Three boxes in a row along +Z on layers 0, 3 and 8; a trigger (layer 0) in front of them.
struct Row : PhysicsScene {
  // Members build in declaration order, after the PhysicsScene base, so the world and physics that
  // Box uses already exist. Unit boxes put the near faces half a unit before their centres: 1.5,
  // 4.5, 9.5 and 14.5 along the ray from the origin.
  GameObject& sensor = Box("sensor", {0, 0, 2}, {1, 1, 1}, true);
  GameObject& near = Box("near", {0, 0, 5}, {1, 1, 1});
  GameObject& middle = Box("middle", {0, 0, 10}, {1, 1, 1});
  GameObject& far = Box("far", {0, 0, 15}, {1, 1, 1});
  // Layers change after the colliders are in the world, and the tests cast without a step in
  // between, so a cast has to go by the new layer at once.
  Row() {
    middle.SetLayer(3);
    far.SetLayer(8);
  }
  // A miss becomes "-", so one string comparison tells a miss, the right object and a wrong object
  // apart.
  std::string Hit(uint32_t mask, bool triggers = false, float reach = 100) {
    auto h = physics.Raycast({0, 0, 0}, kForward, reach, mask, triggers);
    return h ? h->collider->gameObject().name() : "-";
  }
};

struct MaskCase {
  const char* name;
  // Bit n lets layer n through: 1u << 3 finds only the middle box.
  uint32_t mask;
  bool triggers;
  // Measured from the origin to the surface, not the centre: 4.4 stops short of the near box's
  // face at 4.5, while 4.6 meets it.
  float reach;
  const char* expected;
};

class RaycastMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(RaycastMask, NearestColliderOnTheMaskedLayers) {
  const MaskCase& c = GetParam();
  Row s;
  EXPECT_EQ(s.Hit(c.mask, c.triggers, c.reach), c.expected);
}

// With layers 3 and 8 both allowed, the middle box must win because its face at 9.5 comes before
// the far one's at 14.5.
INSTANTIATE_TEST_SUITE_P(
    Masks, RaycastMask,
    ::testing::Values(MaskCase{"everything", ~0u, false, 100, "near"},
                      MaskCase{"triggers_when_asked", ~0u, true, 100, "sensor"},
                      MaskCase{"layer_3_only", 1u << 3, false, 100, "middle"},
                      MaskCase{"layers_3_and_8", (1u << 3) | (1u << 8), false, 100, "middle"},
                      MaskCase{"layer_8_only", 1u << 8, false, 100, "far"},
                      MaskCase{"no_layer", 0, false, 100, "-"},
                      MaskCase{"unused_layer", 1u << 31, false, 100, "-"},
                      MaskCase{"short_of_the_first", ~0u, false, 4.4f, "-"},
                      MaskCase{"just_reaches", ~0u, false, 4.6f, "near"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Raycast, HitPointDistanceNormalAndCollider) {
  Row s;
  // The direction has length 2, yet the distance must come back in world units: 4.5, not 2.25.
  // Mask and trigger flag are left at their defaults, which must pass over the sensor in front.
  auto h = s.physics.Raycast({0.2f, 0.1f, 0}, {0, 0, 2}, 100);  // any direction length
  ASSERT_TRUE(h);
  EXPECT_NEAR(h->distance, 4.5f, 1e-4f);
  EXPECT_NEAR(h->point.z, 4.5f, 1e-4f);
  EXPECT_NEAR(h->point.x, 0.2f, 1e-5f);
  // The normal points out of the surface, back towards the ray's origin.
  EXPECT_NEAR(h->normal.z, -1, 1e-4f);
  EXPECT_EQ(h->collider, s.near.GetComponent<BoxCollider>());
}

TEST(Raycast, EveryPointOfALongFloorIsFoundFromAbove) {
  for (bool scaled : {false, true}) {
    PhysicsScene s;
    // Both variants make the same floor, z from 0 to 300 with its top at y = 0: once from the size
    // field, once from a unit box stretched by its transform.
    GameObject& floor = s.Box("floor", {0, -0.5f, 150}, scaled ? Vec3(1) : Vec3(10, 1, 300));
    if (scaled) floor.transform().SetLocalScale(Vec3(10, 1, 300));
    // The scale is set after the collider was added, so a step runs before casting.
    s.Steps(1);
    // Misses are counted over the whole grid, so a gap gives one failure with a total instead of
    // one per ray.
    int missed = 0;
    for (float z = 0.5f; z < 300; z += 0.5f)
      for (float x : {-4.0f, 0.0f, 3.5f})
        missed += !s.physics.Raycast({x, 0.5f, z}, -kUp, 2).has_value();
    EXPECT_EQ(missed, 0) << (scaled ? "scaled box" : "sized box");
  }
}

// The row lies straight ahead, so an empty result comes from the ray itself and not from an empty
// world. Infinite reach is a valid ray and still finds a box.
TEST(Raycast, BadRaysFindNothing) {
  Row s;
  EXPECT_FALSE(s.physics.Raycast({0, 0, 0}, {0, 0, 0}, 100));
  EXPECT_FALSE(s.physics.Raycast({0, 0, 0}, kForward, 0));
  EXPECT_FALSE(s.physics.Raycast({0, 0, 0}, kForward, -5));
  EXPECT_FALSE(s.physics.Raycast({0, 0, 0}, {std::nanf(""), 0, 1}, 100));
  EXPECT_TRUE(s.physics.Raycast({0, 0, 0}, kForward, std::numeric_limits<float>::infinity()));
}

// A ground ray cast from a ball's bottom can start slightly inside the floor once the ball sinks a
// little, and must still report ground.
TEST(Raycast, OriginOnOrJustInsideASurfaceMeetsItAtZero) {
  PhysicsScene s;
  s.Track(1, 10);
  struct Case {
    float y;
    bool hit;
  };
  // The floor's top is at y = 0 and the reach is 0.1. From 0.05 the distance is 0.05; from -0.02
  // it is clamped to 0; from -0.3 the origin is too deep and nothing is found.
  const Case cases[] = {{0.05f, true}, {0.0005f, true}, {0, true}, {-0.02f, true}, {-0.3f, false}};
  for (const Case& c : cases) {
    auto h = s.physics.Raycast({0, c.y, 5}, -kUp, 0.1f);
    EXPECT_EQ(h.has_value(), c.hit) << "origin height " << c.y;
    if (h) {
      EXPECT_NEAR(h->distance, std::max(c.y, 0.0f), 1e-4f);
    }
  }
}

// Switching off an object or a collider is checked with no step in between, while the destroyed
// box is checked after one. The middle collider stays disabled, so the last cast goes through to
// the far box.
TEST(Raycast, InactiveDisabledAndDestroyedCollidersAreGone) {
  Row s;
  s.near.SetActive(false);
  EXPECT_EQ(s.Hit(~0u), "middle");
  s.middle.GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(s.Hit(~0u), "far");
  s.near.SetActive(true);
  EXPECT_EQ(s.Hit(~0u), "near") << "back in at once, before any step";
  s.world.Destroy(s.near);
  s.Steps(1);
  EXPECT_EQ(s.Hit(~0u), "far");
}

TEST(Raycast, BodyChildrenAreToldApartByLayer) {
  // One body with two child colliders on different layers.
  PhysicsScene s;
  s.physics.SetGravity({0, 0, 0});
  GameObject& body = s.world.CreateObject("body");
  body.transform().SetLocalPosition({0, 0, 5});
  body.AddComponent<Rigidbody>();
  GameObject& front = s.world.CreateObject("front", &body.transform());
  front.AddComponent<BoxCollider>();
  front.SetLayer(2);
  GameObject& back = s.world.CreateObject("back", &body.transform());
  back.transform().SetLocalPosition({0, 0, 2});
  back.AddComponent<BoxCollider>();
  back.SetLayer(4);
  auto first = s.physics.Raycast({0, 0, 0}, kForward, 100);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->collider->gameObject().name(), "front");
  // The mask skips the front child although both belong to one body. The back child sits at z = 5
  // + 2 = 7, so its face is at 6.5.
  auto behind = s.physics.Raycast({0, 0, 0}, kForward, 100, 1u << 4);
  ASSERT_TRUE(behind);
  EXPECT_EQ(behind->collider->gameObject().name(), "back");
  EXPECT_NEAR(behind->distance, 6.5f, 1e-4f);
  EXPECT_EQ(behind->collider->attachedRigidbody(), body.GetComponent<Rigidbody>());
}

// Where a downward ray from high above meets each shape, from the content's sizes and the scale.
struct ShapeCase {
  const char* name;
  std::function<void(GameObject&)> build;
  Vec3 scale;
  float top;  // expected height of the first hit
};

class ShapeSize : public ::testing::TestWithParam<ShapeCase> {};

// A triangular prism two units high, lying along Z.
void AddPrism(GameObject& o) {
  o.AddComponent<ConvexCollider>().points = {{-1, 0, -1}, {1, 0, -1}, {0, 2, -1}, {-1, 0, 1}, {1, 0, 1}, {0, 2, 1}};
}

TEST_P(ShapeSize, FollowsFieldsCentreAndScale) {
  const ShapeCase& c = GetParam();
  PhysicsScene s;
  GameObject& o = s.world.CreateObject(c.name);
  // The scale is set before the collider exists, so this covers shapes built scaled; ShapeChanges
  // covers scaling afterwards.
  o.transform().SetLocalScale(c.scale);
  c.build(o);
  auto h = s.physics.Raycast({0, 50, 0}, -kUp, 100);
  ASSERT_TRUE(h);
  EXPECT_NEAR(h->point.y, c.top, 0.02f);
}

// The expected top is half the height times the Y scale, as in 4 / 2 * 3 = 6 for the scaled box. A
// sphere stays round and takes its largest scale: 0.5 * 3 = 1.5, even though Y is unscaled.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeSize,
    ::testing::Values(
        ShapeCase{"box", [](GameObject& o) { o.AddComponent<BoxCollider>().size = {2, 4, 2}; }, {1, 1, 1}, 2},
        ShapeCase{"box_scaled", [](GameObject& o) { o.AddComponent<BoxCollider>().size = {2, 4, 2}; }, {1, 3, 1}, 6},
        ShapeCase{"box_centre",
                  [](GameObject& o) {
                    auto& b = o.AddComponent<BoxCollider>();
                    // The centre is scaled along with the size: (1 + 0.5) * 2 = 3.
                    b.center = {0, 1, 0};
                  },
                  {1, 2, 1}, 3},
        ShapeCase{"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>().radius = 2; }, {1, 1, 1}, 2},
        ShapeCase{"sphere_largest_scale", [](GameObject& o) { o.AddComponent<SphereCollider>(); }, {3, 1, 1}, 1.5f},
        ShapeCase{"capsule",
                  [](GameObject& o) {
                    auto& c = o.AddComponent<CapsuleCollider>();
                    c.radius = 0.5f;
                    // The height includes the round caps, so the top is 3 / 2 = 1.5, with no
                    // radius added.
                    c.height = 3;
                  },
                  {1, 1, 1}, 1.5f},
        ShapeCase{"capsule_lying",
                  [](GameObject& o) {
                    auto& c = o.AddComponent<CapsuleCollider>();
                    c.height = 3;
                    // Direction 0 lays the capsule along X, leaving only its radius above the
                    // centre.
                    c.direction = 0;
                  },
                  {1, 1, 1}, 0.5f},
        ShapeCase{"cylinder",
                  [](GameObject& o) {
                    auto& c = o.AddComponent<CylinderCollider>();
                    c.height = 5;
                  },
                  {1, 2, 1}, 5},
        ShapeCase{"prism", AddPrism, {1, 1, 1}, 2}, ShapeCase{"prism_scaled", AddPrism, {1, 1.5f, 1}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeChanges, ScaleTweensAndFieldChangesReshapeTheCollider) {
  PhysicsScene s;
  GameObject& o = s.Box("pulse", {0, 0, 0}, {2, 2, 2});
  // Dereferences the result unchecked, so it may be called only while the box can be hit; once it
  // is a trigger, the test casts directly.
  auto top = [&] { return s.physics.Raycast({0, 50, 0}, -kUp, 100)->point.y; };
  EXPECT_NEAR(top(), 1, 1e-3f);
  o.transform().SetLocalScale({1, 2, 1});
  s.Steps(1);
  EXPECT_NEAR(top(), 2, 1e-3f);
  // The scale of 2 from before still applies: 1 / 2 * 2 = 1.
  o.GetComponent<BoxCollider>()->size = {2, 1, 2};
  s.Steps(1);
  EXPECT_NEAR(top(), 1, 1e-3f);
  o.GetComponent<BoxCollider>()->isTrigger = true;
  s.Steps(1);
  EXPECT_FALSE(s.physics.Raycast({0, 50, 0}, -kUp, 100));
  EXPECT_TRUE(s.physics.Raycast({0, 50, 0}, -kUp, 100, ~0u, true));
}

TEST(ShapeChanges, BadSizesAreRefusedAndTouchNothing) {
  PhysicsScene s;
  s.Box("flat", {0, 0, 0}, {1, 0, 1});
  s.Box("negative", {0, 0, 0}, {1, -1, 1});
  s.world.CreateObject("dot").AddComponent<SphereCollider>().radius = 0;
  s.world.CreateObject("few").AddComponent<ConvexCollider>().points = {{0, 0, 0}, {1, 0, 0}};
  auto& axis = s.world.CreateObject("axis").AddComponent<CapsuleCollider>();
  axis.direction = 7;  // falls back to Y
  s.Steps(2);
  auto h = s.physics.Raycast({0, 50, 0}, -kUp, 100);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->collider, &axis);
  // A top at 1 shows the capsule upright; lying down, it would reach only its radius.
  EXPECT_NEAR(h->point.y, 1, 0.02f);
}

}  // namespace
