// Texts, sprites and effects on offscreen pictures, and the caches that keep them cheap.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/GlObjects.h"
#include "platform/render/InterfaceDrawer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/SpritePixels.h"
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
  EXPECT_EQ(glyphs, 15u) << "five frames of the same text rasterise each of its glyphs once, and a digit all ten";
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

  // A number counting on meets digits it has not shown yet: they were made with its first one.
  text.SetText("Score 1987");
  view.Frame(3);
  EXPECT_EQ(drawer.glyphRasterisations(), glyphs);
  EXPECT_EQ(gl::Counted().textureUploads, uploads) << "new digits of a number upload nothing";

  // Another size of digits makes its own ten, once.
  text.SetFontSize(20);
  view.Frame(3);
  const uint64_t smaller = drawer.glyphRasterisations();
  EXPECT_EQ(smaller, glyphs + 15) << "its letters and the ten digits at the new size";
  text.SetText("Score 3065");
  view.Frame(3);
  EXPECT_EQ(drawer.glyphRasterisations(), smaller);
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

// A start whose pictures all come from the disk never opens the SVG libraries, unless something
// is drawn at a size the disk does not keep: a dialog's first frame in a window is drawn at a
// size that follows that frame's time. Such a first sight draws from a size bucket the disk keeps.
TEST_F(InterfaceScene, APictureFirstSeenAtASizeNothingKeepsDrawsFromABucketTheDiskKeeps) {
  // A drawing of this run's own, so what the disk keeps of it is what this test put there.
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><!-- )" +
      std::to_string(::getpid()) + "-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
      R"( --><rect width="10" height="10" fill="#00ff00"/></svg>)";
  std::string error;
  auto earlier = SpriteFromBytes(svg, Sprite::Format::Svg, "square.svg", error);
  ASSERT_TRUE(earlier) << error;
  GameObject& rested = Element({20, 20}, {64, 64});
  Image& image = rested.AddComponent<Image>();
  image.sprite = earlier;
  view.Frame(3);
  ASSERT_TRUE(SpritePixelsKept(*earlier, 64, 64)) << "a size bucket kept from an earlier opening";
  world.Destroy(rested);
  view.Frame();

  // The same drawing loaded again, as a new start loads it, first seen at a size not kept.
  auto again = SpriteFromBytes(svg, Sprite::Format::Svg, "square.svg", error);
  ASSERT_TRUE(again) << error;
  Image& shown = Element({20, 20}, {60, 60}).AddComponent<Image>();
  shown.sprite = again;
  const RgbImage picture = view.Frame();
  EXPECT_FALSE(SpritePixelsKept(*again, 60, 60)) << "its first frame draws from the 64 x 64 the disk keeps";
  EXPECT_TRUE(PixelIs(picture, 50, 200 - 50, {0, 1, 0, 1}));
  EXPECT_TRUE(PixelIs(picture, 85, 200 - 85, kSky)) << "at its own size on screen";
  view.Frame(3);
  EXPECT_TRUE(SpritePixelsKept(*again, 60, 60)) << "at rest it gets its own size";

  // With no bucket kept from its size up to twice it, it is made at its size at once.
  Image& other = Element({100, 100}, {20, 20}).AddComponent<Image>();
  other.sprite = again;
  view.Frame();
  EXPECT_TRUE(SpritePixelsKept(*again, 20, 20));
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
