/*
 * Checks loading, validating and rasterising of SVG and PNG sprites. Loading takes a file or bytes
 * and yields a sprite with its natural size, format and the bytes it came from; CheckSprite and
 * RasterizeSprite then work on that sprite. An SVG can therefore load on the strength of its root
 * element and fail later, when the whole drawing is parsed. Failures come back as null, false or
 * an empty buffer, with the reason in the error string.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <fstream>

#include "platform/ui/Sprite.h"
#include "testing/TempDir.h"

namespace wopple {
namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before anything
// loads the file. Binary mode keeps line endings as given.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

constexpr const char* kRedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)";

TEST(SpriteTest, LoadsSvgAndPngWithTheirNaturalSize) {
  testing::TempDir dir;
  Write(dir / "square.svg", kRedSquare);
  // No width or height, so the size has to come from the viewBox.
  Write(dir / "boxed.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 32"/>)");
  cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 7, 3);
  ASSERT_EQ(cairo_surface_write_to_png(png, (dir / "dot.png").c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(png);

  struct Case {
    const char* file;
    Vec2 size;
    Sprite::Format format;
  };
  for (const Case& c : std::vector<Case>{{"square.svg", {10, 10}, Sprite::Format::Svg},
                                         {"boxed.svg", {64, 32}, Sprite::Format::Svg},
                                         {"dot.png", {7, 3}, Sprite::Format::Png}}) {
    std::string error;
    // Cast down from the type LoadSprite returns, to reach the sprite's own fields.
    auto sprite = std::static_pointer_cast<Sprite>(LoadSprite(dir / c.file, error));
    ASSERT_TRUE(sprite) << c.file << ": " << error;
    EXPECT_EQ(sprite->naturalSize, c.size) << c.file;
    EXPECT_EQ(sprite->format, c.format) << c.file;
    EXPECT_EQ(sprite->path, dir / c.file);
    EXPECT_FALSE(sprite->bytes.empty());
  }
}

// The size loading reads from the root element is the one librsvg gives for every drawing the
// game ships, so nothing is laid out or rasterised at another size.
TEST(SpriteTest, EveryShippedSvgLoadsAtTheSizeLibrsvgGives) {
  int svgs = 0;
  for (const char* folder : {"sprites", "textures"}) {
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(WOPPLE_SOURCE_CONTENT) / folder)) {
      if (e.path().extension() != ".svg") continue;
      ++svgs;
      std::string error;
      auto sprite = std::static_pointer_cast<Sprite>(LoadSprite(e.path(), error));
      ASSERT_TRUE(sprite) << e.path() << ": " << error;
      // Parses the sprite's stored bytes rather than the file again, so both sizes describe the
      // same data.
      RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite->bytes.data()),
                                                sprite->bytes.size(), nullptr);
      ASSERT_TRUE(h) << e.path();
      double w = 0, hgt = 0;
      // With no size in pixels to be had from the root, the viewBox's is taken, as for boxed.svg
      // above. If there is no viewBox either, the box stays 0x0 and the comparison fails.
      if (!rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hgt)) {
        gboolean hasW = false, hasH = false, hasBox = false;
        RsvgLength lw{}, lh{};
        RsvgRectangle box{};
        rsvg_handle_get_intrinsic_dimensions(h, &hasW, &lw, &hasH, &lh, &hasBox, &box);
        w = box.width;
        hgt = box.height;
      }
      g_object_unref(h);
      EXPECT_FLOAT_EQ(sprite->naturalSize.x, static_cast<float>(w)) << e.path();
      EXPECT_FLOAT_EQ(sprite->naturalSize.y, static_cast<float>(hgt)) << e.path();
    }
  }
  // Without this count the test would pass on folders holding no SVG at all.
  EXPECT_GT(svgs, 100);
}

TEST(SpriteTest, ADrawingBrokenPastItsRootLoadsButCannotBeDrawnAndSaysWhy) {
  std::string error;
  // The root tag is complete, so the size can be read; the fault lies in the rect inside it.
  auto sprite = SpriteFromBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width=</svg>)",
                                Sprite::Format::Svg, "broken.svg", error);
  ASSERT_TRUE(sprite) << error;
  EXPECT_EQ(sprite->naturalSize, Vec2(10, 10));
  EXPECT_FALSE(CheckSprite(*sprite, error));
  EXPECT_NE(error.find("not a readable SVG"), std::string::npos) << error;
  // Cleared so that the text found below can only come from RasterizeSprite.
  error.clear();
  EXPECT_TRUE(RasterizeSprite(*sprite, 10, 10, error).empty());
  EXPECT_FALSE(error.empty());
  auto good = SpriteFromBytes(kRedSquare, Sprite::Format::Svg, "square.svg", error);
  ASSERT_TRUE(good);
  EXPECT_TRUE(CheckSprite(*good, error)) << error;
}

TEST(SpriteTest, BadFilesSayWhy) {
  testing::TempDir dir;
  // Here the root tag itself is never closed, so loading already fails, unlike the drawing in the
  // test above.
  Write(dir / "broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"");
  // The inner rect has a size, but that does not count as the drawing's own.
  Write(dir / "sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)");
  Write(dir / "fake.png", "not a png at all");
  Write(dir / "picture.gif", "GIF89a");
  struct Case {
    const char* file;
    const char* says;
  };
  for (const Case& c : std::vector<Case>{{"broken.svg", "not a readable SVG"},
                                         {"sizeless.svg", "no size"},
                                         {"fake.png", "not a readable PNG"},
                                         {"picture.gif", ".svg or .png"},
                                         {"missing.svg", "cannot open"}}) {
    std::string error;
    EXPECT_EQ(LoadSprite(dir / c.file, error), nullptr) << c.file;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.file << ": " << error;
  }
}

TEST(SpriteTest, RasterisesStretchedWithStraightAlpha) {
  std::string error;
  auto sprite = SpriteFromBytes(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
           <rect width="5" height="10" fill="#ff0000"/>
           <rect x="5" width="5" height="10" fill="#0000ff" fill-opacity="0.5"/></svg>)",
      Sprite::Format::Svg, "", error);
  ASSERT_TRUE(sprite) << error;
  // Scaled 4 times across and 0.8 down, the seam at x = 5 lands on column 20. The samples at
  // columns 5 and 35 stay well away from its blended edge.
  const int w = 40, h = 8;  // stretched wide: the left half stays red, the right half half-blue
  const auto px = RasterizeSprite(*sprite, w, h, error);
  ASSERT_EQ(px.size(), static_cast<size_t>(w * h * 4)) << error;
  // Four bytes a pixel in red, green, blue, alpha order, rows from the top with no padding between
  // them.
  auto at = [&](int x, int y) { return &px[static_cast<size_t>((y * w + x) * 4)]; };
  EXPECT_EQ(std::vector<uint8_t>(at(5, 4), at(5, 4) + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
  const uint8_t* blue = at(35, 4);
  EXPECT_EQ(blue[0], 0);
  // Premultiplied colour would give about 128 here.
  EXPECT_EQ(blue[2], 255) << "colour is not darkened by its alpha";
  // Half of 255 is 127.5, so either rounding is accepted.
  EXPECT_NEAR(blue[3], 128, 1);

  EXPECT_TRUE(RasterizeSprite(*sprite, 0, 10, error).empty());
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace wopple
