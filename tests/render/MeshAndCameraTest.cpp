// The built-in meshes and the camera's maths, without drawing.
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshData.h"

namespace wopple {
namespace {

// Checks the built-in meshes' geometry and the camera's projection, viewport, lookup and layer
// rules on plain numbers. The mesh cases pair a name with the expected size and run through one
// parameterised test. The camera tests each build a small World of their own, change a pose,
// viewport, tag or mask, and compare the answer with values worked out by hand.
struct MeshCase {
  const char* name;
  Vec3 size;  // extent of the bounds
};

// Carries only the parameter. The plain TEST below can use the same suite name because the
// parameterised runs are listed under All/BuiltinMeshes.
class BuiltinMeshes : public ::testing::TestWithParam<MeshCase> {};

TEST_P(BuiltinMeshes, AreClosedToTheirSizeWithOutwardFrontFaces) {
  const MeshCase& c = GetParam();
  const MeshData* m = BuiltinMesh(c.name);
  ASSERT_NE(m, nullptr);
  ASSERT_FALSE(m->indices.empty());
  ASSERT_EQ(m->indices.size() % 3, 0u);
  ASSERT_EQ(m->normals.size(), m->positions.size());
  ASSERT_EQ(m->uvs.size(), m->positions.size());
  // Checked with ASSERT before the triangle loop uses these indices to look up positions and
  // normals.
  for (uint32_t i : m->indices) ASSERT_LT(i, m->positions.size());
  for (const Vec3& n : m->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
  EXPECT_NEAR(m->boundsMax.x - m->boundsMin.x, c.size.x, 1e-3f);
  EXPECT_NEAR(m->boundsMax.y - m->boundsMin.y, c.size.y, 1e-3f);
  EXPECT_NEAR(m->boundsMax.z - m->boundsMin.z, c.size.z, 1e-3f);
  // Left-handed: a front face's edge cross product points away from the side its normals face.
  int wrong = 0;
  for (size_t i = 0; i < m->indices.size(); i += 3) {
    const Vec3 a = m->positions[m->indices[i]], b = m->positions[m->indices[i + 1]], d = m->positions[m->indices[i + 2]];
    // The sum leans to the side the whole triangle faces, even where corner normals differ. Its
    // length does not matter, as only the sign of the dot product is used.
    const Vec3 n = m->normals[m->indices[i]] + m->normals[m->indices[i + 1]] + m->normals[m->indices[i + 2]];
    // With corners (0,0,0), (1,0,0), (0,1,0) the cross product is (0,0,1). Normals along -Z sum to
    // (0,0,-3) and give -3, which passes; normals along +Z give 3 and count as wrong.
    if (glm::dot(glm::cross(b - a, d - a), n) > 1e-6f) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

// The last argument names each run after its mesh, so the names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, BuiltinMeshes,
                         ::testing::Values(MeshCase{"box", {1, 1, 1}}, MeshCase{"sphere", {1, 1, 1}},
                                           MeshCase{"octahedron", {0.7f, 1, 0.7f}}, MeshCase{"cylinder", {1, 2, 1}},
                                           MeshCase{"prism", {1, 1, 1}}, MeshCase{"torus", {0.3f, 1, 1}},
                                           MeshCase{"quad", {1, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuiltinMeshes, UnknownNamesHaveNoMesh) {
  EXPECT_EQ(BuiltinMesh("cube"), nullptr);
  EXPECT_EQ(BuiltinMesh(""), nullptr);
}

TEST(CameraMaths, ProjectsAlongPlusZAndMapsViewports) {
  World world;
  GameObject& o = world.CreateObject("Camera");
  o.SetTag("MainCamera");
  auto& camera = o.AddComponent<Camera>();
  const Vec2 screen{540, 960};

  // Looking along +Z from the origin: ahead is the middle, +X is right, +Y is up.
  Vec3 p = camera.WorldToScreenPoint({0, 0, 10}, screen);
  EXPECT_NEAR(p.x, 270, 0.01f);
  EXPECT_NEAR(p.y, 480, 0.01f);
  EXPECT_NEAR(p.z, 10, 1e-4f);
  EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}, screen).x, 270);
  EXPECT_GT(camera.WorldToScreenPoint({0, 1, 10}, screen).y, 480);
  // The top of the vertical field of view is the top of the screen.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, std::tan(glm::radians(30.0f)) * 10, 10}, screen).y, 960, 0.05f);

  // Turned and moved: the camera's pose counts, not its scale.
  o.transform().SetLocalPosition({5, 0, 0});
  o.transform().SetLocalEulerAngles({0, 90, 0});  // now looking along +X
  o.transform().SetLocalScale({3, 3, 3});
  // Ten units ahead of the camera at x = 5; a scale of 3 that counted would change that depth.
  p = camera.WorldToScreenPoint({15, 0, 0}, screen);
  EXPECT_NEAR(p.x, 270, 0.01f);
  EXPECT_NEAR(p.z, 10, 1e-3f);

  camera.viewportPosition = {0.5f, 0};
  camera.viewportSize = {0.5f, 0.5f};
  EXPECT_EQ(camera.PixelRect(screen), Vec4(270, 0, 270, 480));
  // The viewport starts at 270 and is 270 by 480, so x is (405 - 270) / 270 = 0.5 and y is 120 /
  // 480 = 0.25.
  const Vec3 v = camera.ScreenToViewportPoint({405, 120, 0}, screen);
  EXPECT_FLOAT_EQ(v.x, 0.5f);
  EXPECT_FLOAT_EQ(v.y, 0.25f);
  camera.viewportSize = {2, 2};  // beyond the screen: clamped to it
  EXPECT_EQ(camera.PixelRect(screen), Vec4(270, 0, 270, 960));
}

TEST(CameraMaths, MainIsTheActiveCameraTaggedMainCamera) {
  World world;
  auto& other = world.CreateObject("Preview").AddComponent<Camera>();
  // An untagged camera is not a fallback, even when it is the only one.
  EXPECT_EQ(Camera::Main(world), nullptr);
  GameObject& o = world.CreateObject("Main Camera");
  o.SetTag("MainCamera");
  auto& main = o.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(world), &main);
  o.SetActive(false);
  EXPECT_EQ(Camera::Main(world), nullptr);
  (void)other;
}

struct MaskCase {
  int mask;
  int layer;
  bool drawn;
};

TEST(CameraMaths, CullingMaskPicksLayers) {
  World world;
  auto& camera = world.CreateObject("Camera").AddComponent<Camera>();
  // A mask of -1 has all 32 bits set, so layers 0 and 31 draw. Layers 32 and -1 have no bit, and
  // shifting by them would be undefined, so they need a range check.
  const std::vector<MaskCase> cases = {{-1, 0, true},      {-1, 31, true},      {1 << 12, 12, true},
                                       {1 << 12, 0, false}, {1 << 9, 12, false}, {0, 0, false},
                                       {-1, 32, false},     {-1, -1, false}};
  for (const MaskCase& c : cases) {
    camera.cullingMask = c.mask;
    EXPECT_EQ(camera.DrawsLayer(c.layer), c.drawn) << "mask " << c.mask << " layer " << c.layer;
  }
}

}  // namespace
}  // namespace wopple
