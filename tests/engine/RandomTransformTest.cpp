/*
 * Checks the random ranges and the transform hierarchy directly, without running a frame. The
 * Random tests use fixed seeds, so a failure repeats on each run. The Transform tests build small
 * hierarchies and compare world poses within a tolerance, since rotations by 90 degrees are not
 * exact in floats, while stored local values and object identities are compared exactly.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/World.h"

using namespace wopple;

namespace {

TEST(Random, FloatRangeIncludesBothEndsAndStaysInside) {
  // lo and hi start at the opposite ends, so the first draws replace them.
  Random r(7);
  float lo = 1, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    const float v = r.Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1 - 1e-4f);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, IntRangeNeverGivesTheUpperEnd) {
  Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) seen.insert(r.Range(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(r.Range(5, 5), 5);
  // Equal or reversed bounds leave no value to choose from, and the first argument comes back.
  EXPECT_EQ(r.Range(5, 4), 5);
}

TEST(Random, SameSeedSameDraws) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(-4.0f, 4.0f), b.Range(-4.0f, 4.0f));
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  World world;
  GameObject& parent = world.CreateObject("segment");
  parent.transform().SetLocalPosition(Vec3(0, 0, 300));
  parent.transform().SetLocalRotation(EulerDegrees(Vec3(0, 90, 0)));
  parent.transform().SetLocalScale(Vec3(2));
  GameObject& o = world.CreateObject("effect");
  o.transform().SetLocalPosition(Vec3(1, 2, 3));

  o.transform().SetParent(&parent.transform(), true);
  EXPECT_NEAR(glm::distance(o.transform().position(), Vec3(1, 2, 3)), 0.0f, 1e-4f);
  // The parent's scale is 2, so keeping a world scale of 1 means a local scale of 0.5.
  EXPECT_NEAR(glm::distance(o.transform().lossyScale(), Vec3(1)), 0.0f, 1e-5f);

  o.transform().SetParent(nullptr, true);
  o.transform().SetLocalPosition(Vec3(1, 0, 0));
  o.transform().SetParent(&parent.transform(), false);
  EXPECT_EQ(o.transform().localPosition(), Vec3(1, 0, 0));
  // Local +X of a parent turned 90 degrees about Y and scaled 2 is world -Z * 2.
  EXPECT_NEAR(glm::distance(o.transform().position(), Vec3(0, 0, 298)), 0.0f, 1e-4f);
}

TEST(Transform, ChildrenInOrderAndPathsAndNoCycles) {
  World world;
  GameObject& root = world.CreateObject("Canvas");
  GameObject& a = world.CreateObject("HUD", &root.transform());
  GameObject& b = world.CreateObject("Menu", &root.transform());
  GameObject& score = world.CreateObject("Score", &a.transform());
  EXPECT_EQ(&root.transform().GetChild(0), &a.transform());
  EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
  // A path searched from a transform leaves out that transform's own name; the path given to World
  // below starts with the root's name.
  EXPECT_EQ(root.transform().Find("HUD/Score"), &score.transform());
  EXPECT_EQ(root.transform().Find("HUD/Nope"), nullptr);
  EXPECT_EQ(world.Find("Canvas/HUD/Score"), &score);
  // Score lies below HUD, which lies below Canvas, so this would close a loop.
  root.transform().SetParent(&score.transform());  // refused
  EXPECT_EQ(root.transform().parent(), nullptr);
}

TEST(Transform, TranslateAlongOwnAxesAndEulerRoundTrip) {
  World world;
  GameObject& o = world.CreateObject("o");
  o.transform().SetLocalEulerAngles(Vec3(0, 90, 0));
  // A turn of 90 degrees about Y carries local +Z to world +X, hence (1, 0, 0).
  o.transform().Translate(Vec3(0, 0, 1));
  EXPECT_NEAR(glm::distance(o.transform().position(), Vec3(1, 0, 0)), 0.0f, 1e-5f);
  const Vec3 e(10, 20, 30);
  EXPECT_NEAR(glm::distance(ToEulerDegrees(EulerDegrees(e)), e), 0.0f, 1e-3f);
}

}  // namespace
