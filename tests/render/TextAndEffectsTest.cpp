// Texts, sprites and effects on offscreen pictures, and the caches that keep them cheap.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/GlObjects.h"
#include "platform/render/InterfaceDrawer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "render/Offscreen.h"

namespace wopple {
namespace {

using testing::Offscreen;
using testing::PixelIs;

constexpr Color kSky{0.2f, 0.4f, 0.6f, 1};

// How many pixels of the rectangle (top-left x0, y0 to x1, y1) are within 40 steps of `c`.
int CountNear(const RgbImage& image, int x0, int y0, int x1, int y1, const Color& c) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* p = image.At(x, y);
      if (std::abs(p[0] - c.r * 255) < 40 && std::abs(p[1] - c.g * 255) < 40 && std::abs(p[2] - c.b * 255) < 40) ++n;
    }
  return n;
}

struct InterfaceScene : ::testing::Test {
  Offscreen view{200, 200};
  World& world = view.world;
  Transform* canvas = nullptr;
  void SetUp() override {
    world.CreateObject("Camera").AddComponent<Camera>().backgroundColor = kSky;
    GameObject& c = world.CreateObject("Canvas");
    c.AddComponent<Canvas>().referenceResolution = {200, 200};
    canvas = &c.transform();
  }
  GameObject& Element(Vec2 bottomLeft, Vec2 size) {
    GameObject& o = world.CreateObject("Element", canvas);
    auto& r = o.AddComponent<UIRect>();
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.anchoredPosition = bottomLeft;
    r.sizeDelta = size;
    return o;
  }
  const Renderer& renderer() const { return *world.GetService<Renderer>(); }
};

TEST_F(InterfaceScene, TextIsDrawnInItsColourAndRasterisedOnlyWhenItChanges) {
  Text& text = Element({10, 120}, {180, 60}).AddComponent<Text>();
  text.SetText("Score 42");
  text.SetFontSize(32);
  text.SetColor({1, 1, 1, 1});
  const InterfaceDrawer& drawer = renderer().interface();

  RgbImage picture = view.Frame(5);
  const uint64_t glyphs = drawer.glyphRasterisations();
  EXPECT_EQ(glyphs, 7u) << "five frames of the same text rasterise each of its glyphs once";
  EXPECT_GT(CountNear(picture, 10, 20, 190, 80, {1, 1, 1, 1}), 50) << "white glyphs inside the text's rectangle";
  EXPECT_EQ(CountNear(picture, 10, 100, 190, 190, {1, 1, 1, 1}), 0) << "and nothing outside it";

  text.SetColor({1, 0, 0, 1});
  picture = view.Frame();
  EXPECT_EQ(drawer.glyphRasterisations(), glyphs) << "a new colour is a tint, not new glyphs";
  EXPECT_GT(CountNear(picture, 10, 20, 190, 80, {1, 0, 0, 1}), 50);

  // The same glyphs in another order: no new raster and no upload, only new quads.
  const uint64_t uploads = gl::Counted().textureUploads;
  text.SetText("Score 24");
  view.Frame(3);
  EXPECT_EQ(drawer.glyphRasterisations(), glyphs);
  EXPECT_EQ(gl::Counted().textureUploads, uploads) << "a text made of glyphs already there uploads nothing";

  text.SetText("Score 43");
  view.Frame(3);
  EXPECT_EQ(drawer.glyphRasterisations(), glyphs + 1) << "only the new digit";
}

// A dialog's texts are made anew at each opening, often where the last one's lay in memory: the
// new text is drawn as new, at its own size, not from what the old one rested at (a closed
// notice's big title made the next notice's line at its size for the first frames).
TEST_F(InterfaceScene, ATextMadeWhereADestroyedOneLayIsDrawnAtItsOwnSize) {
  GameObject& old = Element({10, 100}, {180, 90});
  Text& big = old.AddComponent<Text>();
  big.SetText("W");
  big.SetFontSize(60);
  const InterfaceDrawer& drawer = renderer().interface();
  view.Frame(5);
  const void* where = &big;
  world.Destroy(old);
  view.Frame();
  const uint64_t glyphs = drawer.glyphRasterisations();

  // Texts are made (left empty, so never drawn) until one lands where the old one lay.
  Text* made = nullptr;
  for (int i = 0; i < 64 && static_cast<const void*>(made) != where; ++i)
    made = &Element({10, 100}, {180, 90}).AddComponent<Text>();
  if (static_cast<const void*>(made) != where)
    GTEST_SKIP() << "no new text was made where the old one lay (an allocator that keeps freed memory aside)";
  Text& small = *made;
  small.SetText("Q");
  small.SetFontSize(20);
  view.Frame(5);
  EXPECT_EQ(drawer.glyphRasterisations(), glyphs + 1) << "its one glyph, once, at its own size";
}

TEST_F(InterfaceScene, SpritesAreRasterisedAtTheSizeTheyAreDrawn) {
  std::string error;
  auto sprite = SpriteFromBytes(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#00ff00"/></svg>)",
      Sprite::Format::Svg, "square.svg", error);
  ASSERT_TRUE(sprite) << error;
  GameObject& o = Element({20, 20}, {50, 50});
  Image& image = o.AddComponent<Image>();
  image.sprite = sprite;
  image.SetColor({1, 1, 1, 1});
  const InterfaceDrawer& drawer = renderer().interface();

  RgbImage picture = view.Frame(3);
  EXPECT_TRUE(PixelIs(picture, 45, 200 - 45, {0, 1, 0, 1}));
  EXPECT_EQ(drawer.spriteRasterisations(), 1u);

  image.SetColor({1, 1, 1, 0.5f});  // half see-through over the sky
  picture = view.Frame();
  EXPECT_TRUE(PixelIs(picture, 45, 200 - 45, {0.1f, 0.7f, 0.3f, 1}));

  o.GetComponent<UIRect>()->sizeDelta = {100, 100};
  picture = view.Frame();
  EXPECT_EQ(drawer.spriteRasterisations(), 2u) << "a bigger rectangle gets a sharper raster";
  EXPECT_TRUE(PixelIs(picture, 110, 200 - 110, {0.1f, 0.7f, 0.3f, 1}));

  // A disabled graphic (a toggle's check mark while off) is not drawn.
  image.SetEnabled(false);
  EXPECT_TRUE(PixelIs(view.Frame(), 110, 200 - 110, kSky));
}

TEST(Effects, ParticlesTrailsAndWorldTextShowWhereTheyAre) {
  Offscreen view(200, 200);
  World& world = view.world;
  world.CreateObject("Camera").AddComponent<Camera>().backgroundColor = kSky;

  GameObject& sparks = world.CreateObject("Sparks");
  sparks.transform().SetLocalPosition({-2, 1.5f, 8});
  auto& ps = sparks.AddComponent<ParticleSystem>();
  ps.rateOverTime = 0;
  ps.startSpeed = 0;
  ps.startSize = 0.6f;
  ps.startLifetime = 10;
  ps.shape = ParticleShape::Point;
  ps.startColor = {1, 1, 0, 1};
  ps.Emit(5);

  GameObject& marker = world.CreateObject("Marker");
  marker.transform().SetLocalPosition({0, -1.5f, 8});
  auto& label = marker.AddComponent<TextMesh>();
  label.text = "HELLO";
  label.color = {1, 0, 1, 1};

  GameObject& ball = world.CreateObject("Ball");
  ball.transform().SetLocalPosition({1, 1.5f, 8});
  auto& trail = ball.AddComponent<TrailRenderer>();
  trail.startColor = trail.endColor = {0, 1, 0, 1};
  trail.startWidth = trail.endWidth = 0.4f;
  trail.time = 10;
  for (int i = 0; i < 10; ++i) {
    ball.transform().SetLocalPosition(ball.transform().localPosition() + Vec3(0.2f, 0, 0));
    view.Frame();
  }

  const RgbImage picture = view.Frame();
  const Camera& camera = *world.FindObjectOfType<Camera>();
  auto near = [&](Vec3 world, const Color& c) {
    const Vec3 s = camera.WorldToScreenPoint(world, {200, 200});
    const int x = static_cast<int>(s.x), y = static_cast<int>(200 - s.y);
    return CountNear(picture, std::max(0, x - 6), std::max(0, y - 6), std::min(200, x + 6), std::min(200, y + 6), c);
  };
  EXPECT_GT(near({-2, 1.5f, 8}, {1, 1, 0, 1}), 10) << "the particles";
  EXPECT_GT(near({0, -1.5f, 8}, {1, 0, 1, 1}), 5) << "the text";
  EXPECT_GT(near({2, 1.5f, 8}, {0, 1, 0, 1}), 10) << "the trail behind the ball";
  EXPECT_GE(world.GetService<Renderer>()->scene().stats().particles, 5);
}

}  // namespace
}  // namespace wopple
