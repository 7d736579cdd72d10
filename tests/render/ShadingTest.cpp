// The mesh program's light and fog, checked on offscreen pictures against the formulas they stand
// for: colour times (ambient + light times the cosine to the light), mixed toward the fog colour by
// depth along the view from the fog's start to its end.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/Texture.h"
#include "render/Offscreen.h"

namespace wopple {
namespace {

using testing::Offscreen;
using testing::PixelIs;

constexpr Vec2 kScreen{200, 200};

MeshRenderer& AddMesh(World& world, const char* mesh, Vec3 position, Vec3 degrees, Vec3 scale, Color color,
                      std::shared_ptr<Texture> texture = nullptr, bool unlit = false) {
  GameObject& o = world.CreateObject(mesh);
  o.transform().SetLocalPosition(position);
  o.transform().SetLocalEulerAngles(degrees);
  o.transform().SetLocalScale(scale);
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = mesh;
  r.material = std::make_shared<Material>();
  r.material->color = color;
  r.material->mainTexture = std::move(texture);
  r.material->unlit = unlit;
  return r;
}

Color Times(const Color& c, Vec3 k) { return {c.r * k.x, c.g * k.y, c.b * k.z, 1}; }

TEST(Shading, EachFaceOfTurnedBoxesTakesTheLightOfItsOwnNormal) {
  Offscreen view(200, 200);
  World& world = view.world;
  GameObject& eye = world.CreateObject("Camera");
  Camera& camera = eye.AddComponent<Camera>();
  camera.backgroundColor = {0, 0, 0, 1};
  auto& settings = world.CreateObject("Settings").AddComponent<RenderSettings>();
  settings.ambientLight = {0.15f, 0.2f, 0.25f, 1};
  GameObject& sun = world.CreateObject("Sun");
  sun.transform().SetLocalEulerAngles({40, -30, 0});
  auto& light = sun.AddComponent<Light>();
  light.color = {0.9f, 0.8f, 0.7f, 1};
  light.intensity = 0.9f;

  struct Box {
    Vec3 position, degrees;
    Color color;
    std::shared_ptr<Texture> texture;
  };
  // A plain box, and one whose texture tints it (the textured program).
  const std::vector<Box> boxes = {{{1.6f, 0, 7}, {25, 35, 10}, {0.9f, 0.6f, 0.3f, 1}, nullptr},
                                  {{-1.8f, 0.4f, 8}, {-30, 60, 0}, {1, 1, 1, 1}, Texture::Solid(120, 230, 180)}};
  for (const Box& b : boxes) AddMesh(world, "box", b.position, b.degrees, Vec3(2), b.color, b.texture);
  const RgbImage picture = view.Frame();

  const Vec3 toLight = -glm::normalize(sun.transform().forward());
  const Vec3 ambient{0.15f, 0.2f, 0.25f};
  const Vec3 lightColour = Vec3(0.9f, 0.8f, 0.7f) * 0.9f;
  int faces = 0;
  for (const Box& b : boxes) {
    const Quat turn = EulerDegrees(b.degrees);
    const Color tint = b.texture ? Color{120 / 255.0f, 230 / 255.0f, 180 / 255.0f, 1} : b.color;
    for (Vec3 local : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
      const Vec3 normal = turn * local;
      const Vec3 centre = b.position + normal;  // the box is 2 across
      if (glm::dot(normal, -centre) <= 0.2f) continue;  // turned away, or seen too edge-on to hit
      const Vec3 at = camera.WorldToScreenPoint(centre, kScreen);
      const Color want = Times(tint, ambient + lightColour * std::max(glm::dot(normal, toLight), 0.0f));
      EXPECT_TRUE(PixelIs(picture, static_cast<int>(at.x), static_cast<int>(kScreen.y - at.y), want))
          << "the face turned to " << normal.x << ", " << normal.y << ", " << normal.z;
      ++faces;
    }
  }
  EXPECT_GE(faces, 5) << "most faces of two turned boxes are seen";
}

TEST(Shading, FogGoesByDepthAlongTheViewAndReachesItsColourAtTheEnd) {
  Offscreen view(200, 200);
  World& world = view.world;
  Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
  camera.backgroundColor = {0, 0, 0, 1};
  auto& settings = world.CreateObject("Settings").AddComponent<RenderSettings>();
  settings.fog = true;
  settings.fogColor = {0.2f, 0.3f, 0.9f, 1};
  settings.fogStartDistance = 5;
  settings.fogEndDistance = 15;
  const Color white{1, 1, 1, 1};
  // Two unlit walls square to the view: the lower half of the screen 10 deep (half way into the
  // fog), the upper half 30 deep (past its end).
  AddMesh(world, "box", {0, -3, 10.05f}, Vec3(0), {30, 6, 0.1f}, white, nullptr, true);
  AddMesh(world, "box", {0, 9, 30.05f}, Vec3(0), {60, 18, 0.1f}, white, nullptr, true);
  const RgbImage picture = view.Frame();

  const Color half{0.6f, 0.65f, 0.95f, 1};
  // Across one wall the depth is the same, so the fog is: in the middle and near a corner, where
  // the distance from the eye is a quarter more.
  EXPECT_TRUE(PixelIs(picture, 100, 150, half));
  EXPECT_TRUE(PixelIs(picture, 195, 195, half));
  EXPECT_TRUE(PixelIs(picture, 5, 195, half));
  EXPECT_TRUE(PixelIs(picture, 100, 50, settings.fogColor)) << "past the end: all fog";
  EXPECT_TRUE(PixelIs(picture, 195, 5, settings.fogColor));
}

TEST(Shading, OnlyAScreenNoCameraClearsWhollyIsClearedBeforeTheCameras) {
  Offscreen view(200, 200);
  World& world = view.world;
  Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
  camera.backgroundColor = {1, 0, 0, 1};
  const Renderer& renderer = *world.GetService<Renderer>();
  RgbImage picture = view.Frame();
  EXPECT_TRUE(PixelIs(picture, 180, 100, camera.backgroundColor));
  EXPECT_EQ(renderer.scene().stats().screenClears, 0) << "the camera's own clear covers the screen";

  // The camera takes the left half only: the right half is black, not last frame's red.
  camera.viewportSize = {0.5f, 1};
  picture = view.Frame();
  EXPECT_TRUE(PixelIs(picture, 50, 100, camera.backgroundColor));
  EXPECT_TRUE(PixelIs(picture, 180, 100, {0, 0, 0, 1}));
  EXPECT_EQ(renderer.scene().stats().screenClears, 1);

  // A camera that clears only the depth leaves nothing of the frame before either.
  camera.viewportSize = {1, 1};
  camera.clearFlags = CameraClear::Depth;
  picture = view.Frame();
  EXPECT_TRUE(PixelIs(picture, 50, 100, {0, 0, 0, 1}));
  EXPECT_TRUE(PixelIs(picture, 180, 100, {0, 0, 0, 1}));
  EXPECT_EQ(renderer.scene().stats().screenClears, 1);
}

}  // namespace
}  // namespace wopple
