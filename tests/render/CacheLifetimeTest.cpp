// What the drawing keeps once an element has stopped changing: a text or a sprite that went
// through many sizes (a panel's entry motion) leaves neither fonts, nor open files, nor
// textures behind, and what a frame draws is never taken from under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/FontCache.h"
#include "platform/render/GlObjects.h"
#include "platform/render/RasterCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "render/Offscreen.h"

namespace wopple {
namespace {

using testing::Offscreen;

int OpenFiles() {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

TEST(DrawingCaches, ATextDrawnThroughManySizesLeavesNoFontAndNoFileOpen) {
  Offscreen view(200, 200);
  World& world = view.world;
  world.CreateObject("Camera").AddComponent<Camera>();
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>().referenceResolution = {200, 200};
  GameObject& label = world.CreateObject("Label", &canvas.transform());
  label.AddComponent<UIRect>().sizeDelta = {200, 200};
  Text& text = label.AddComponent<Text>();
  text.SetText("Mission complete");
  text.SetColor({1, 1, 1, 1});
  view.Frame();
  const int files = OpenFiles();
  const int64_t fonts = FontCache::Live();

  // Growing in from nothing, one pixel size a frame, then standing still.
  for (int size = 1; size <= 80; ++size) {
    text.SetFontSize(size);
    view.Frame();
  }
  EXPECT_EQ(OpenFiles(), files) << "a font size opens no file of its own";
  EXPECT_EQ(FontCache::Live(), fonts) << "one face per font file, switched to each size";
  view.Frame(130);
  EXPECT_LE(FontCache::Live(), fonts) << "the sizes it went through are closed";
  EXPECT_EQ(OpenFiles(), files);
}

// White pixels, `side` pixels square.
TextPixels Square(int side) { return {side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4, 255)}; }

TEST(DrawingCaches, AnElementGrowingEveryFrameKeepsItsTexturesWithinTheBudget) {
  Offscreen view(16, 16);  // a GL context for the textures
  constexpr int kSide = 64;
  constexpr size_t kBytes = kSide * kSide * 4;
  const int64_t texturesBefore = gl::Live().textures;
  {
    RasterCache cache(4 * kBytes);
    // A new size every frame for two seconds, as an entry motion draws it.
    size_t most = 0;
    for (int frame = 0; frame < 120; ++frame) {
      EXPECT_NE(cache.Get("grows|" + std::to_string(frame), nullptr, [] { return Square(kSide); }).id, 0u);
      cache.EndFrame();
      most = std::max(most, cache.bytes());
    }
    EXPECT_LE(most, 4 * kBytes);
    EXPECT_LE(gl::Live().textures - texturesBefore, 4);

    // One frame that draws more than the budget keeps all of it for that frame.
    std::vector<GLuint> ids;
    for (int i = 0; i < 10; ++i) ids.push_back(cache.Get("big|" + std::to_string(i), nullptr, [] { return Square(kSide); }).id);
    cache.EndFrame();
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(cache.Get("big|" + std::to_string(i), nullptr, [] { return Square(kSide); }).id, ids[static_cast<size_t>(i)])
          << "drawn in the last frame, so still there";
    EXPECT_EQ(cache.rasterisations(), 130u);
  }
  EXPECT_EQ(gl::Live().textures, texturesBefore) << "the cache gives its textures back when it goes";
}

}  // namespace
}  // namespace wopple
