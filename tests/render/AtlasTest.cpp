// The atlas the interface draws its sprites and glyphs from: entries packed onto shared pages,
// pages given back within the budget, and what a frame draws never overwritten under it.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/Atlas.h"
#include "platform/render/GlObjects.h"
#include "render/Offscreen.h"

namespace wopple {
namespace {

using testing::Offscreen;

// `w` x `h` pixels of one colour, the entry's number in red and green.
TextPixels Solid(int w, int h, int n) {
  TextPixels p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = static_cast<uint8_t>(n % 256);
    p.rgba[i + 1] = static_cast<uint8_t>(n / 256);
    p.rgba[i + 2] = 77;
    p.rgba[i + 3] = 255;
  }
  return p;
}

// The page's pixels read back from GL.
std::vector<uint8_t> PagePixels(GLuint texture, int w, int h) {
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  return out;
}

// The size of a page's texture.
std::pair<int, int> PageSize(GLuint texture) {
  GLint w = 0, h = 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  return {w, h};
}

// Every pixel of the region shows entry `n`.
::testing::AssertionResult Shows(const AtlasRegion& r, int n) {
  if (!r.texture) return ::testing::AssertionFailure() << "entry " << n << " has no page";
  const auto [pageW, pageH] = PageSize(r.texture);
  const std::vector<uint8_t> page = PagePixels(r.texture, pageW, pageH);
  const int x0 = static_cast<int>(std::lround(r.uvMin.x * pageW)), y0 = static_cast<int>(std::lround(r.uvMin.y * pageH));
  for (int y = y0; y < y0 + r.height; ++y)
    for (int x = x0; x < x0 + r.width; ++x) {
      const uint8_t* p = &page[(static_cast<size_t>(y) * pageW + x) * 4];
      if (p[0] != n % 256 || p[1] != n / 256 || p[2] != 77)
        return ::testing::AssertionFailure() << "entry " << n << " is overwritten at " << x << "," << y;
    }
  return ::testing::AssertionSuccess();
}

constexpr int kPage = 64;
constexpr size_t kPageBytes = kPage * kPage * 4;

TEST(Atlas, PacksEntriesOntoOnePageAndMakesEachOnce) {
  Offscreen view(16, 16);  // a GL context for the pages
  Atlas atlas(kPage, kPage, 2 * kPageBytes);
  const uint64_t uploads = gl::Counted().textureUploads;
  std::vector<AtlasRegion> regions;
  for (int n = 0; n < 12; ++n)
    regions.push_back(atlas.Get("e" + std::to_string(n), nullptr, [n] { return Solid(10 + n % 3, 8 + n % 4, n); }));
  EXPECT_EQ(atlas.pages(), 1u) << "twelve small entries share a page";
  for (int n = 0; n < 12; ++n) {
    EXPECT_EQ(regions[static_cast<size_t>(n)].texture, regions[0].texture);
    EXPECT_TRUE(Shows(regions[static_cast<size_t>(n)], n));
  }
  atlas.EndFrame();
  const uint64_t made = atlas.rasterisations();
  const uint64_t uploaded = gl::Counted().textureUploads - uploads;
  for (int n = 0; n < 12; ++n) atlas.Get("e" + std::to_string(n), nullptr, [n] { return Solid(10, 8, n); });
  EXPECT_EQ(atlas.rasterisations(), made) << "drawn again, made again never";
  EXPECT_EQ(gl::Counted().textureUploads - uploads, uploaded) << "and uploaded again never";

  // Bigger than a page: a page of its own, freed once out of view for a while.
  const AtlasRegion big = atlas.Get("big", nullptr, [] { return Solid(100, 20, 500); });
  EXPECT_NE(big.texture, regions[0].texture);
  EXPECT_TRUE(Shows(big, 500));
  for (int i = 0; i < 5; ++i) atlas.EndFrame(3, 3);
  EXPECT_EQ(atlas.pages(), 1u);
  EXPECT_EQ(atlas.bytes(), kPageBytes);

  // Asked for a page of its own (a splash's logo), a small entry takes none of the shared room
  // and goes the same way, so what is drawn later still fits the one shared page.
  const bool roomBefore = atlas.Fits(16, 16);
  const AtlasRegion alone = atlas.Get("alone", nullptr, [] { return Solid(40, 40, 600); }, true);
  EXPECT_NE(alone.texture, regions[0].texture);
  EXPECT_TRUE(Shows(alone, 600));
  EXPECT_TRUE(roomBefore);
  EXPECT_TRUE(atlas.Fits(16, 16)) << "the shared page kept its room";
  for (int i = 0; i < 5; ++i) atlas.EndFrame(3, 3);
  EXPECT_EQ(atlas.pages(), 1u);
}

TEST(Atlas, AFullPageGivesWayWithoutLosingWhatTheFrameDraws) {
  Offscreen view(16, 16);
  const int64_t texturesBefore = gl::Live().textures;
  {
    Atlas atlas(kPage, kPage, 2 * kPageBytes);
    // Frame after frame a new 20x20 entry (an element growing through sizes) beside one that
    // is drawn every frame (a label that stays).
    for (int frame = 0; frame < 60; ++frame) {
      const AtlasRegion stays = atlas.Get("stays", nullptr, [] { return Solid(12, 12, 1000); });
      const AtlasRegion grows = atlas.Get("grows" + std::to_string(frame), nullptr, [frame] { return Solid(20, 20, frame); });
      ASSERT_TRUE(Shows(stays, 1000)) << "frame " << frame;
      ASSERT_TRUE(Shows(grows, frame)) << "frame " << frame;
      atlas.EndFrame();
      EXPECT_LE(atlas.bytes(), 2 * kPageBytes) << "frame " << frame;
    }

    // One frame that draws more than the budget holds keeps all of it for that frame.
    std::vector<AtlasRegion> frame;
    for (int n = 0; n < 30; ++n) frame.push_back(atlas.Get("many" + std::to_string(n), nullptr, [n] { return Solid(20, 20, n); }));
    for (int n = 0; n < 30; ++n) EXPECT_TRUE(Shows(frame[static_cast<size_t>(n)], n));
    EXPECT_GT(atlas.bytes(), 2 * kPageBytes);
    for (int i = 0; i < 3; ++i) atlas.EndFrame();
    EXPECT_LE(atlas.bytes(), 2 * kPageBytes) << "and gives the pages back once they are out of view";
  }
  EXPECT_EQ(gl::Live().textures, texturesBefore) << "the atlas gives its pages back when it goes";
}

TEST(Atlas, PagesPastTheFirstAreHalfAsTallUnlessTheEntryIsNot) {
  Offscreen view(16, 16);
  Atlas atlas(kPage, kPage, 8 * kPageBytes);
  // Four 28x28 entries (30 with their borders) fill the first page; the fifth opens a page of
  // half the height, where it fits.
  std::vector<AtlasRegion> regions;
  for (int n = 0; n < 5; ++n)
    regions.push_back(atlas.Get("e" + std::to_string(n), nullptr, [n] { return Solid(28, 28, n); }));
  ASSERT_EQ(atlas.pages(), 2u);
  EXPECT_EQ(PageSize(regions[0].texture), std::make_pair(kPage, kPage));
  EXPECT_EQ(PageSize(regions[4].texture), std::make_pair(kPage, kPage / 2));
  EXPECT_EQ(atlas.bytes(), kPageBytes + kPageBytes / 2);
  for (int n = 0; n < 5; ++n) EXPECT_TRUE(Shows(regions[static_cast<size_t>(n)], n));
  // One taller than half a page gets a whole page.
  const AtlasRegion tall = atlas.Get("tall", nullptr, [] { return Solid(20, 40, 600); });
  EXPECT_EQ(PageSize(tall.texture), std::make_pair(kPage, kPage));
  EXPECT_TRUE(Shows(tall, 600));
}

// A picture spread over two pages (a dialog whose parts were made at different times) is gathered
// onto one of them once it stands still. While it is still entering it is left where it is:
// marked then, its parts would be made again as each stopped, while the rest of it still moved.
TEST(Atlas, APictureSpreadOverPagesIsGatheredOnceItStandsStill) {
  Offscreen view(16, 16);
  Atlas atlas(kPage, kPage, 8 * kPageBytes);
  atlas.Get("gone", nullptr, [] { return Solid(40, 40, 1); });  // fills most of the first page
  auto frame = [&](bool moving) {
    atlas.DrawingMotion(moving);
    const AtlasRegion dot = atlas.Get("dot", nullptr, [] { return Solid(6, 6, 3); });   // beside "gone"
    const AtlasRegion big = atlas.Get("big", nullptr, [] { return Solid(40, 40, 2); });  // on a page more
    atlas.DrawingMotion(false);
    atlas.EndFrame();
    return std::pair{big, dot};
  };
  auto [big, dot] = frame(true);
  ASSERT_NE(big.texture, dot.texture);
  const uint64_t made = atlas.rasterisations();

  for (int i = 0; i < 12; ++i) std::tie(big, dot) = frame(true);
  EXPECT_EQ(atlas.gathered(), 0u) << "nothing is marked while the picture enters";
  EXPECT_EQ(atlas.rasterisations(), made);
  EXPECT_NE(big.texture, dot.texture);

  for (int i = 0; i < 6; ++i) std::tie(big, dot) = frame(false);
  EXPECT_EQ(atlas.gathered(), 1u);
  EXPECT_EQ(atlas.rasterisations(), made + 1) << "the dot, made again once, beside the big one";
  EXPECT_EQ(dot.texture, big.texture);
  EXPECT_TRUE(Shows(dot, 3));
  EXPECT_TRUE(Shows(big, 2));
}

// A number's other digits are made beside the digit it shows, and follow it when gathering
// takes it to another page: left behind, their page would go once nothing drew from it.
TEST(Atlas, AnEntryMadeBesideAnotherFollowsItToItsPage) {
  Offscreen view(16, 16);
  Atlas atlas(kPage, kPage, 8 * kPageBytes);
  atlas.Get("gone", nullptr, [] { return Solid(40, 40, 1); });
  auto frame = [&] {
    const AtlasRegion dot = atlas.Get("dot", nullptr, [] { return Solid(6, 6, 3); });
    const AtlasRegion big = atlas.Get("big", nullptr, [] { return Solid(40, 40, 2); });
    atlas.EndFrame();
    return std::pair{big, dot};
  };
  auto [big, dot] = frame();
  ASSERT_NE(big.texture, dot.texture);
  int made = 0;
  auto sibling = [&] {
    ++made;
    return Solid(6, 6, 4);
  };
  atlas.MakingAhead(true);
  atlas.MakeBeside("dot", "sibling", sibling);
  atlas.MakeBeside("dot", "sibling", sibling);
  atlas.MakingAhead(false);
  EXPECT_EQ(made, 1) << "made once while it lies beside the dot";
  for (int i = 0; i < 6 && dot.texture != big.texture; ++i) std::tie(big, dot) = frame();
  ASSERT_EQ(dot.texture, big.texture) << "the dot is gathered beside the big one";
  atlas.MakingAhead(true);
  atlas.MakeBeside("dot", "sibling", sibling);
  atlas.MakeBeside("dot", "sibling", sibling);
  const AtlasRegion moved = atlas.Get("sibling", nullptr, sibling);
  atlas.MakingAhead(false);
  EXPECT_EQ(made, 2) << "made again once, on the dot's new page";
  EXPECT_EQ(moved.texture, dot.texture);
  EXPECT_TRUE(Shows(moved, 4));
  EXPECT_TRUE(Shows(dot, 3));
  EXPECT_TRUE(Shows(big, 2));
  atlas.MakeBeside("nothing", "other", sibling);
  EXPECT_EQ(made, 2) << "nothing is made beside an entry there is not";
  EXPECT_FALSE(atlas.Has("other"));
}

// A page of its own with a side a power of two would be drawn with a shader variant of its own
// (the software rasteriser compiles one for each way the sides are powers of two), compiled in
// the frame the first time it is met: such a side takes one more row or column, a copy of the
// last, and the region still covers the pixels alone.
TEST(Atlas, APageOfItsOwnHasNoSideAPowerOfTwoAndRepeatsItsEdge) {
  Offscreen view(16, 16);
  struct Case {
    int w, h;       // the entry
    bool ownPage;   // asked for, or too big for the 64x64 page
    int pageW, pageH;
  };
  const Case cases[] = {
      {40, 40, true, 40, 40},     // no power of two: the pixels as they are
      {64, 20, true, 65, 20},     // one side
      {100, 32, false, 100, 33},  // too big for the page, the other side
      {128, 64, false, 129, 65},  // both
      {1, 2, true, 3, 3},         // 2 is a power of two, and so is 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Atlas atlas(kPage, kPage, 64 * kPageBytes);
    // Each pixel tells where it is: red its column, green its row.
    TextPixels pixels{c.w, c.h, std::vector<uint8_t>(static_cast<size_t>(c.w) * c.h * 4)};
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        uint8_t* p = &pixels.rgba[(static_cast<size_t>(y) * c.w + x) * 4];
        p[0] = static_cast<uint8_t>(x);
        p[1] = static_cast<uint8_t>(y);
        p[2] = 77;
        p[3] = 255;
      }
    const AtlasRegion r = atlas.Get("own", nullptr, [&] { return pixels; }, c.ownPage);
    ASSERT_TRUE(r.texture);
    EXPECT_EQ(PageSize(r.texture), std::pair(c.pageW, c.pageH));
    EXPECT_EQ(atlas.bytes(), static_cast<size_t>(c.pageW) * c.pageH * 4);
    EXPECT_EQ(r.uvMin, Vec2(0));
    EXPECT_FLOAT_EQ(r.uvMax.x * static_cast<float>(c.pageW), static_cast<float>(c.w));
    EXPECT_FLOAT_EQ(r.uvMax.y * static_cast<float>(c.pageH), static_cast<float>(c.h));
    const std::vector<uint8_t> page = PagePixels(r.texture, c.pageW, c.pageH);
    int wrong = 0;
    for (int y = 0; y < c.pageH; ++y)
      for (int x = 0; x < c.pageW; ++x) {
        const uint8_t* p = &page[(static_cast<size_t>(y) * c.pageW + x) * 4];
        const int fromX = std::min(x, c.w - 1), fromY = std::min(y, c.h - 1);
        if (p[0] != static_cast<uint8_t>(fromX) || p[1] != static_cast<uint8_t>(fromY) || p[2] != 77 || p[3] != 255) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "pixels that are neither the entry's nor a copy of its last row or column";
  }
}

}  // namespace
}  // namespace wopple
