// The world's depth and light on offscreen pictures: the sky's gradient behind everything, meeting
// the fog at the horizon, soft shadows under their casters on the surfaces below, and the highlight
// of a shiny material.
#include <gtest/gtest.h>

#include "platform/render/BlobShadows.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneDrawer.h"
#include "render/Offscreen.h"

namespace wopple {
namespace {

using testing::Offscreen;
using testing::PixelIs;

constexpr int kSize = 200;

MeshRenderer& AddMesh(World& world, const char* mesh, Vec3 position, Vec3 scale, std::shared_ptr<Material> material) {
  GameObject& o = world.CreateObject(mesh);
  o.transform().SetLocalPosition(position);
  o.transform().SetLocalScale(scale);
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = mesh;
  r.material = std::move(material);
  return r;
}

std::shared_ptr<Material> Plain(Color color, bool unlit = true) {
  auto m = std::make_shared<Material>();
  m->color = color;
  m->unlit = unlit;
  return m;
}

float Brightness(const RgbImage& image, int x, int y) {
  const uint8_t* p = image.At(x, y);
  return (p[0] + p[1] + p[2]) / (3 * 255.0f);
}

// A camera above and before a grey floor (a box whose top is at 0), looking down at its middle.
struct FloorScene {
  Offscreen view{kSize, kSize};
  World& world = view.world;
  Camera* camera = nullptr;
  RenderSettings* settings = nullptr;
  std::shared_ptr<Material> floor = Plain({0.8f, 0.8f, 0.8f, 1});
  std::shared_ptr<Material> dark = Plain({0.9f, 0.2f, 0.2f, 1});
  FloorScene() {
    GameObject& eye = world.CreateObject("Camera");
    eye.transform().SetLocalPosition({0, 6, -8});
    eye.transform().SetLocalEulerAngles({37, 0, 0});
    camera = &eye.AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 0, 1};
    settings = &world.CreateObject("Settings").AddComponent<RenderSettings>();
    settings->shadowFadeHeight = 6;
    floor->receivesShadows = true;
    dark->shadow = 0.8f;
    AddMesh(world, "box", {0, -0.5f, 0}, {40, 1, 40}, floor);
  }
  const SceneDrawer::Stats& Stats() const { return world.GetService<Renderer>()->scene().stats(); }
};

TEST(BlobShadows, ACasterDarkensTheSurfaceUnderItLessAsItRisesAndNotOffTheSurface) {
  FloorScene scene;
  // A ball in the middle: it hides the middle of its shadow, so the shadow is measured where the
  // disc reaches past the ball toward the camera.
  MeshRenderer& ball = AddMesh(scene.world, "sphere", {0, 0.5f, 0}, Vec3(1), scene.dark);
  const Vec3 beside{0, 0.04f, -0.6f};  // on the shadow, which lies just over the floor
  auto pixel = [&](Vec3 at) {
    const Vec3 p = scene.camera->WorldToScreenPoint(at, {kSize, kSize});
    return std::pair<int, int>{static_cast<int>(p.x), static_cast<int>(kSize - p.y)};
  };
  const auto [bx, by] = pixel(beside);
  const auto [fx, fy] = pixel({-3, 0, 3});  // bare floor

  // The disc is dark to half its radius, then fades out to its rim; a caster's shadow is 1.6 times
  // its footprint, fades with its height over the fade height, and shrinks to half as it goes.
  auto shaded = [&](float radius, float at, float strength) {
    const float t = glm::clamp((at / radius - 0.5f) / 0.5f, 0.0f, 1.0f);
    return 0.8f * (1 - strength * (1 - t * t * (3 - 2 * t)));
  };
  RgbImage picture = scene.view.Frame();
  EXPECT_TRUE(PixelIs(picture, fx, fy, scene.floor->color)) << "the floor away from the ball is unshaded";
  EXPECT_NEAR(Brightness(picture, bx, by), shaded(0.8f, 0.6f, 0.8f), 0.03f) << "beside the resting ball";
  EXPECT_EQ(scene.Stats().shadows, 1);

  ball.transform().SetLocalPosition({0, 2.5f, 2});  // 2 above the floor, and back: the spot is bare
  picture = scene.view.Frame();
  EXPECT_NEAR(Brightness(picture, bx, by), 0.8f, 0.02f) << "the shadow went with its caster";
  ball.transform().SetLocalPosition({0, 2.5f, 0});  // a third of the way to fading out
  picture = scene.view.Frame();
  const auto [cx, cy] = pixel({0, 0.04f, 0});
  EXPECT_NEAR(Brightness(picture, cx, cy), shaded(0.8f * (1 - 0.5f / 3), 0, 0.8f * (1 - 1 / 3.0f)), 0.03f)
      << "the middle, seen under the risen ball, is a third lighter";
  EXPECT_NEAR(Brightness(picture, bx, by), shaded(0.8f * (1 - 0.5f / 3), 0.6f, 0.8f * (1 - 1 / 3.0f)), 0.03f)
      << "and the disc smaller";

  ball.transform().SetLocalPosition({0, 7, 0});  // past the fade height
  picture = scene.view.Frame();
  EXPECT_NEAR(Brightness(picture, bx, by), 0.8f, 0.02f);
  EXPECT_EQ(scene.Stats().shadows, 0);

  ball.transform().SetLocalPosition({25, 0.5f, 0});  // beside the floor, over nothing
  EXPECT_TRUE(FindBlobShadows({&ball}, 6).empty());
}

// The camera level with the horizon in the middle of its picture: the sky runs from its foot
// colour (the camera's clear) a little below the middle to the fog colour at the middle to its top
// colour at the top row, and
// meshes deep in the fog take the fog's colour, the sky's at the horizon, where they meet it.
TEST(Sky, TheSkyIsAGradientThroughTheHorizonWhereTheFogMeetsIt) {
  Offscreen view(kSize, kSize);
  World& world = view.world;
  Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
  auto& settings = world.CreateObject("Settings").AddComponent<RenderSettings>();
  settings.fog = true;
  settings.sky = true;
  settings.fogColor = {0.9f, 0.8f, 0.5f, 1};
  settings.skyTopColor = {0.1f, 0.2f, 0.6f, 1};
  settings.skyBottomColor = {0.3f, 0.1f, 0.1f, 1};
  camera.backgroundColor = settings.skyBottomColor;  // the sky's foot, below the horizon's haze
  settings.fogStartDistance = 5;
  settings.fogEndDistance = 15;
  // Rows counted from the top of the picture; the sky's height goes up from its foot.
  auto sky = [&](int row) { return settings.SkyColor((kSize - row - 0.5f) / kSize, 0.5f); };
  RgbImage picture = view.Frame();
  for (int row : {0, 40, 99, 100, 105, 112, 120, 160, 199})
    EXPECT_TRUE(PixelIs(picture, 100, row, sky(row), 2)) << "row " << row;
  EXPECT_TRUE(PixelIs(picture, 100, 0, settings.skyTopColor, 4));
  EXPECT_TRUE(PixelIs(picture, 100, 199, settings.skyBottomColor, 4));
  EXPECT_TRUE(PixelIs(picture, 100, 100, settings.fogColor, 4));

  // An unlit white wall over the left half past the fog's end: the horizon's colour, which the sky
  // beside it has at the horizon.
  AddMesh(world, "box", {-15, 0, 30}, {30, 60, 0.1f}, Plain({1, 1, 1, 1}));
  picture = view.Frame();
  for (int row : {10, 100, 190}) EXPECT_TRUE(PixelIs(picture, 30, row, settings.fogColor, 2)) << "row " << row;
  for (int row : {10, 60, 150, 190}) EXPECT_TRUE(PixelIs(picture, 170, row, sky(row), 2)) << "beside, row " << row;
  EXPECT_TRUE(PixelIs(picture, 170, 99, settings.fogColor, 3)) << "the horizon";

  camera.overInterface = true;  // a window in a panel keeps its own background
  camera.backgroundColor = {1, 0, 1, 1};
  picture = view.Frame();
  EXPECT_TRUE(PixelIs(picture, 170, 10, camera.backgroundColor));
}

TEST(Shine, AShinyMaterialHasTheLightsHighlightWhereItMirrorsTheLightToTheEye) {
  Offscreen view(kSize, kSize);
  World& world = view.world;
  Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
  camera.backgroundColor = {0, 0, 0, 1};
  world.CreateObject("Settings").AddComponent<RenderSettings>().ambientLight = {0.2f, 0.2f, 0.2f, 1};
  GameObject& sun = world.CreateObject("Sun");
  sun.transform().SetLocalEulerAngles({30, -20, 0});
  auto& light = sun.AddComponent<Light>();
  light.color = {1, 1, 1, 1};
  light.intensity = 0.6f;
  auto shiny = Plain({0.2f, 0.3f, 0.8f, 1}, false);
  shiny->specular = 0.5f;
  shiny->shininess = 24;
  const Vec3 centre{0, 0, 6};
  AddMesh(world, "sphere", centre, Vec3(3), shiny);

  // Where the sphere's normal is halfway between the eye and the light, the highlight is whole.
  const Vec3 toLight = -glm::normalize(sun.transform().forward());
  const Vec3 normal = glm::normalize(glm::normalize(-centre) + toLight);
  const Vec3 spot = centre + normal * 1.5f;
  const Vec3 at = camera.WorldToScreenPoint(spot, {kSize, kSize});
  const int x = static_cast<int>(at.x), y = static_cast<int>(kSize - at.y);
  const float lit = 0.2f + 0.6f * glm::dot(normal, toLight);
  const RgbImage picture = view.Frame();
  EXPECT_TRUE(PixelIs(picture, x, y, {0.2f * lit + 0.3f, 0.3f * lit + 0.3f, std::min(0.8f * lit + 0.3f, 1.0f), 1}, 8));

  shiny->specular = 0;
  const RgbImage plain = view.Frame();
  EXPECT_TRUE(PixelIs(plain, x, y, {0.2f * lit, 0.3f * lit, 0.8f * lit, 1}, 8)) << "no highlight without specular";
  // Away from the spot, on the side turned from the light, the two are alike.
  const Vec3 side = camera.WorldToScreenPoint(centre + glm::normalize(Vec3(-toLight.x, -toLight.y, -1)) * 1.4f, {kSize, kSize});
  const int sx = static_cast<int>(side.x), sy = static_cast<int>(kSize - side.y);
  const uint8_t* a = picture.At(sx, sy);
  const uint8_t* b = plain.At(sx, sy);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 3) << "channel " << i;
}

}  // namespace
}  // namespace wopple
