// What the renderer puts on screen, checked pixel by pixel on offscreen pictures.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"
#include "render/Offscreen.h"

namespace wopple {
namespace {

using testing::Offscreen;
using testing::PixelIs;

constexpr Color kSky{0.2f, 0.4f, 0.6f, 1};
constexpr Color kFog{0.9f, 0.9f, 0.9f, 1};

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Camera& AddCamera(World& world, const char* name, Color background) {
  GameObject& o = world.CreateObject(name);
  auto& c = o.AddComponent<Camera>();
  c.backgroundColor = background;
  return c;
}

MeshRenderer& AddBox(World& world, Vec3 position, std::shared_ptr<Material> material, int layer = 0) {
  GameObject& o = world.CreateObject("Box");
  o.transform().SetLocalPosition(position);
  o.SetLayer(layer);
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = "box";
  r.material = std::move(material);
  return r;
}

std::shared_ptr<Material> Plain(Color c, bool unlit) {
  auto m = std::make_shared<Material>();
  m->color = c;
  m->unlit = unlit;
  return m;
}

// A canvas whose reference units are the 200 x 200 screen's pixels.
Transform& AddCanvas(World& world) {
  GameObject& o = world.CreateObject("Canvas");
  auto& c = o.AddComponent<Canvas>();
  c.referenceResolution = {200, 200};
  return o.transform();
}

Image& AddImage(World& world, Transform& canvas, Vec2 bottomLeft, Vec2 size, Color color) {
  GameObject& o = world.CreateObject("Image", &canvas);
  auto& r = o.AddComponent<UIRect>();
  r.anchorMin = r.anchorMax = {0, 0};
  r.pivot = {0, 0};
  r.anchoredPosition = bottomLeft;
  r.sizeDelta = size;
  auto& image = o.AddComponent<Image>();
  image.SetColor(color);
  return image;
}

TEST(Picture, BackgroundFoggedBoxLitBoxImagesAndFill) {
  Offscreen view(200, 200);
  World& world = view.world;
  Camera& camera = AddCamera(world, "Camera", kSky);
  camera.gameObject().SetTag("MainCamera");
  auto& settings = world.CreateObject("Settings").AddComponent<RenderSettings>();
  settings.fog = true;
  settings.fogColor = kFog;
  settings.fogStartDistance = 0;
  settings.fogEndDistance = 20;
  settings.ambientLight = {0.2f, 0.2f, 0.2f, 1};
  GameObject& sun = world.CreateObject("Sun");  // shines along +Z, straight onto the boxes' near faces
  auto& light = sun.AddComponent<Light>();
  light.color = {0.5f, 0.5f, 0.5f, 1};

  const Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1};
  AddBox(world, {0, 0, 10}, Plain(red, true)).transform().SetLocalScale(Vec3(2));
  AddBox(world, {-3, 0, 10}, Plain(yellow, false)).transform().SetLocalScale(Vec3(2));

  Transform& canvas = AddCanvas(world);
  AddImage(world, canvas, {10, 10}, {40, 40}, {0, 1, 0, 1});
  Image& half = AddImage(world, canvas, {150, 10}, {40, 40}, {0, 0, 1, 1});
  half.fillMethod = FillMethod::Vertical;
  half.SetFillAmount(0.5f);
  AddImage(world, canvas, {150, 150}, {40, 40}, {1, 1, 1, 0.5f});

  const RgbImage picture = view.Frame();
  ASSERT_EQ(picture.width, 200);
  ASSERT_EQ(picture.height, 200);
  const Vec2 screen{200, 200};

  // Sky where nothing is (the background takes no fog).
  EXPECT_TRUE(PixelIs(picture, 100, 20, kSky));
  // The unlit box's near face, 9 units away: red taken 9/20 of the way to the fog colour.
  EXPECT_TRUE(PixelIs(picture, 100, 100, Mix(red, kFog, settings.FogAmount(9))));
  // The lit box: ambient plus the full light on a face turned to it, then fogged by its depth
  // along the view.
  const Vec3 face{-3, 0, 9};
  const Vec3 at = camera.WorldToScreenPoint(face, screen);
  const Color lit{0.7f, 0.7f, 0, 1};
  EXPECT_TRUE(PixelIs(picture, static_cast<int>(at.x), static_cast<int>(200 - at.y),
                      Mix(lit, kFog, settings.FogAmount(face.z))));
  // Images: pixels from the bottom-left in the interface, from the top-left in the picture.
  EXPECT_TRUE(PixelIs(picture, 30, 200 - 30, {0, 1, 0, 1}));
  EXPECT_TRUE(PixelIs(picture, 170, 200 - 20, {0, 0, 1, 1}));  // the filled lower half
  EXPECT_TRUE(PixelIs(picture, 170, 200 - 40, kSky));          // the empty upper half
  EXPECT_TRUE(PixelIs(picture, 170, 200 - 170, Mix(kSky, {1, 1, 1, 1}, 0.5f)));  // half see-through
}

TEST(Picture, SecondCameraDrawsOnlyItsLayerIntoItsViewport) {
  Offscreen view(200, 200);
  World& world = view.world;
  Camera& main = AddCamera(world, "Main", kSky);
  main.cullingMask = 1 << 0;
  Camera& preview = AddCamera(world, "Preview", {1, 1, 0, 1});
  preview.cullingMask = 1 << 12;
  preview.depth = 1;
  preview.viewportPosition = {0.5f, 0.5f};
  preview.viewportSize = {0.5f, 0.5f};
  const Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
  AddBox(world, {0, 0, 5}, Plain(green, true), 12);
  AddBox(world, {0, -10, 5}, Plain(red, true), 0).transform().SetLocalScale({20, 1, 20});  // floor far below

  const RgbImage picture = view.Frame();
  EXPECT_TRUE(PixelIs(picture, 90, 110, kSky)) << "the main camera does not see layer 12";
  EXPECT_TRUE(PixelIs(picture, 150, 50, green)) << "the preview draws its layer in the top-right quarter";
  EXPECT_TRUE(PixelIs(picture, 195, 5, {1, 1, 0, 1})) << "the preview clears its own rectangle";
  EXPECT_TRUE(PixelIs(picture, 50, 150, kSky)) << "outside the preview the main view stays";

  // Cameras draw by depth: put the preview first and the main view covers it.
  preview.depth = -1;
  EXPECT_TRUE(PixelIs(view.Frame(), 150, 50, kSky));
}

TEST(Picture, ACameraOverTheInterfaceDrawsOnTopOfItInItsViewportOnly) {
  Offscreen view(200, 200);
  World& world = view.world;
  AddCamera(world, "Main", kSky);
  Camera& window = AddCamera(world, "Window", {1, 1, 0, 1});
  window.cullingMask = 1 << 12;
  window.viewportPosition = {0.25f, 0.25f};
  window.viewportSize = {0.5f, 0.5f};
  AddBox(world, {0, 0, 5}, Plain({0, 1, 0, 1}, true), 12);
  Transform& canvas = AddCanvas(world);
  AddImage(world, canvas, {0, 0}, {200, 200}, {0, 0, 1, 1});  // a full-screen panel

  EXPECT_TRUE(PixelIs(view.Frame(), 100, 100, {0, 0, 1, 1})) << "an ordinary camera is under the interface";
  window.overInterface = true;
  const RgbImage picture = view.Frame();
  EXPECT_TRUE(PixelIs(picture, 100, 100, {0, 1, 0, 1})) << "its layer, over the panel";
  EXPECT_TRUE(PixelIs(picture, 60, 60, {1, 1, 0, 1})) << "its own background, over the panel";
  EXPECT_TRUE(PixelIs(picture, 20, 20, {0, 0, 1, 1})) << "outside its viewport the panel stays";

  // Half past the screen's right edge, as the ball preview is while its panel slides in: the
  // picture keeps its shape and place, and only its part on the screen is drawn.
  window.viewportPosition = {0.75f, 0.25f};  // 150..250 of 200 pixels across
  const RgbImage cut = view.Frame();
  EXPECT_TRUE(PixelIs(cut, 196, 100, {0, 1, 0, 1})) << "the middle of the view is at the screen's edge";
  EXPECT_TRUE(PixelIs(cut, 175, 100, {1, 1, 0, 1})) << "not squashed into the part on the screen";
  EXPECT_TRUE(PixelIs(cut, 140, 100, {0, 0, 1, 1})) << "left of the window the panel stays";
  EXPECT_EQ(window.PixelRect({200, 200}), Vec4(150, 50, 50, 100));
  EXPECT_EQ(window.ViewRect({200, 200}), Vec4(150, 50, 100, 100));
  EXPECT_NEAR(window.WorldToScreenPoint({0, 0, 5}, {200, 200}).x, 200, 1e-3f);
  window.viewportPosition = {1.1f, 0.25f};  // wholly off the screen: nothing is drawn
  EXPECT_TRUE(PixelIs(view.Frame(), 196, 100, {0, 0, 1, 1}));
}

TEST(Picture, ChangingASharedMaterialChangesEveryObjectUsingItAtOnce) {
  Offscreen view(200, 200);
  World& world = view.world;
  AddCamera(world, "Camera", kSky);
  auto shared = Plain({1, 0, 0, 1}, true);
  AddBox(world, {-2, 0, 8}, shared);
  AddBox(world, {2, 0, 8}, shared);
  const RgbImage before = view.Frame();
  EXPECT_TRUE(PixelIs(before, 60, 100, {1, 0, 0, 1}));
  EXPECT_TRUE(PixelIs(before, 140, 100, {1, 0, 0, 1}));

  shared->color = {0, 0, 1, 1};
  shared->mainTexture = Texture::Solid(255, 255, 0);  // blue times a yellow texture is black
  const RgbImage colour = view.Frame();
  EXPECT_TRUE(PixelIs(colour, 60, 100, {0, 0, 0, 1}));
  EXPECT_TRUE(PixelIs(colour, 140, 100, {0, 0, 0, 1}));

  shared->color = {1, 1, 1, 1};
  const RgbImage textured = view.Frame();
  EXPECT_TRUE(PixelIs(textured, 60, 100, {1, 1, 0, 1}));
  EXPECT_TRUE(PixelIs(textured, 140, 100, {1, 1, 0, 1}));
}

TEST(Picture, InactiveObjectsDisabledRenderersAndNoCameraDrawNothing) {
  Offscreen view(200, 200);
  World& world = view.world;
  EXPECT_TRUE(PixelIs(view.Frame(), 100, 100, {0, 0, 0, 1})) << "no camera: a black screen";
  AddCamera(world, "Camera", kSky);
  MeshRenderer& box = AddBox(world, {0, 0, 5}, Plain({1, 0, 0, 1}, true));
  EXPECT_TRUE(PixelIs(view.Frame(), 100, 100, {1, 0, 0, 1}));
  box.SetEnabled(false);
  EXPECT_TRUE(PixelIs(view.Frame(), 100, 100, kSky));
  box.SetEnabled(true);
  box.gameObject().SetActive(false);
  EXPECT_TRUE(PixelIs(view.Frame(), 100, 100, kSky));
  box.gameObject().SetActive(true);
  box.mesh = "no such mesh";
  EXPECT_TRUE(PixelIs(view.Frame(), 100, 100, kSky)) << "an unknown mesh is logged and skipped";
}

}  // namespace
}  // namespace wopple
