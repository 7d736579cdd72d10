// A camera drawing only some layers is lit by the first light on a layer it draws: a preview
// scene off to the side (the ball collection's) shines onto the side its own camera sees, while
// the main camera keeps the scene's sun.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "render/Offscreen.h"

namespace wopple {
namespace {

constexpr int kPreviewLayer = 12;

GameObject& Ball(World& world, Vec3 at, int layer) {
  GameObject& o = world.CreateObject("Ball");
  o.SetLayer(layer);
  o.transform().SetLocalPosition(at);
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = "sphere";
  r.material = std::make_shared<Material>();
  r.material->color = {1, 1, 1, 1};
  return o;
}

GameObject& Sun(World& world, const char* name, Vec3 degrees, int layer) {
  GameObject& o = world.CreateObject(name);
  o.SetLayer(layer);
  o.transform().SetLocalEulerAngles(degrees);
  o.AddComponent<Light>().color = {1, 1, 1, 1};
  return o;
}

TEST(CameraLight, EachCameraTakesTheFirstLightOnALayerItDraws) {
  testing::Offscreen view(200, 200);
  World& world = view.world;
  world.CreateObject("Settings").AddComponent<RenderSettings>().ambientLight = {0.1f, 0.1f, 0.1f, 1};
  // Both cameras look along +Z: the sun shines the same way, onto what the main camera sees; the
  // preview's light shines back at its camera, so what that camera sees of its ball stays dark
  // unless the preview's light is the one it takes.
  Sun(world, "Sun", {0, 0, 0}, 0);
  Sun(world, "PreviewLight", {0, 180, 0}, kPreviewLayer);
  Camera& main = world.CreateObject("Main Camera").AddComponent<Camera>();
  main.cullingMask = ~(1 << kPreviewLayer);
  main.viewportSize = {0.5f, 1};
  GameObject& previewEye = world.CreateObject("Preview Camera");
  previewEye.transform().SetLocalPosition({100, 0, 0});
  Camera& preview = previewEye.AddComponent<Camera>();
  preview.cullingMask = 1 << kPreviewLayer;
  preview.viewportPosition = {0.5f, 0};
  preview.viewportSize = {0.5f, 1};
  preview.depth = 1;
  Ball(world, {0, 0, 4}, 0);
  Ball(world, {100, 0, 4}, kPreviewLayer);

  const RgbImage picture = view.Frame();
  EXPECT_GT(picture.At(50, 100)[0], 200) << "the sun lights the main camera's ball from the front";
  EXPECT_LT(picture.At(150, 100)[0], 60) << "the preview's ball is lit from behind, by its own light";
}

}  // namespace
}  // namespace wopple
