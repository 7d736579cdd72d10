// Screen captures: what is read, at what size, and the PNG that comes out.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stb_image.h>

#include "platform/capture/Png.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/engine/Behaviour.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"
#include "render/Offscreen.h"
#include "testing/TempDir.h"

namespace wopple {
namespace {

using testing::Offscreen;
using testing::PixelIs;
using testing::TempDir;

// A decoded PNG. The channel count is the one stored in the file, while rgb holds three bytes per
// pixel whatever that count is. Everything stays zero or empty when the header cannot be read.
struct Decoded {
  int width = 0, height = 0, channels = 0;
  std::vector<uint8_t> rgb;
};

// Reads the header first to learn the file's own channel count, then loads the pixels with 3
// channels forced. A file with alpha would therefore show 4 in channels, though its rgb looks the
// same.
Decoded Decode(const std::vector<uint8_t>& png) {
  Decoded d;
  const int size = static_cast<int>(png.size());
  if (!stbi_info_from_memory(png.data(), size, &d.width, &d.height, &d.channels)) return d;
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load_from_memory(png.data(), size, &w, &h, &n, 3);
  d.rgb.assign(pixels, pixels + static_cast<size_t>(w) * h * 3);
  stbi_image_free(pixels);
  return d;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The braces choose the vector's iterator-range constructor, as stream iterators cannot become
  // bytes. A file that did not open gives an empty vector, which Decode turns into a width of 0.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Png, EncodesRgbWithoutAlphaPixelForPixel) {
  // Six pixels with no two alike, so swapped rows, columns or channels show up. A row is 9 bytes,
  // not a multiple of 4, which would also bring padding between rows to light.
  RgbImage image{3, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90}};
  const Decoded d = Decode(EncodePng(image));
  EXPECT_EQ(d.width, 3);
  EXPECT_EQ(d.height, 2);
  EXPECT_EQ(d.channels, 3) << "RGB, no alpha channel";
  EXPECT_EQ(d.rgb, image.rgb);
  EXPECT_TRUE(EncodePng(RgbImage{}).empty());
}

TEST(Png, AFileThatCannotBeWrittenIsAnErrorAndLeavesNothing) {
  TempDir dir;
  const RgbImage image{1, 1, {1, 2, 3}};
  std::string error;
  // The parent folder is missing on purpose: the write has to fail without creating it.
  EXPECT_FALSE(WritePng(image, dir / "no such folder" / "shot.png", error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "no such folder"));
  EXPECT_FALSE(WritePng(RgbImage{}, dir / "empty.png", error));
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
  // Writing twice replaces the file.
  ASSERT_TRUE(WritePng(image, dir / "shot.png", error)) << error;
  ASSERT_TRUE(WritePng(RgbImage{2, 1, {9, 9, 9, 9, 9, 9}}, dir / "shot.png", error)) << error;
  // The first picture was 1 pixel wide and the second is 2, so the width tells which one is in the
  // file.
  EXPECT_EQ(Decode(ReadFile(dir / "shot.png")).width, 2);
}

// Game code's way: wait for the end of the frame, then capture and save.
class Screenshotter : public Behaviour {
 public:
  std::filesystem::path file;
  bool saved = false;
  std::string error;
  void Start() override { StartCoroutine(Take()); }
  Routine Take() {
    co_await WaitForEndOfFrame();
    // SavePng hands back a write that may still be running. Wait blocks until it is over, so the
    // result and the error copied next are final, and the test can read them once the frame
    // returns.
    const auto write = ScreenCapture::Of(world())->SavePng(file);
    write->Wait();
    saved = write->written();
    error = write->error();
  }
};

TEST(ScreenCapture, ARoutineAtTheEndOfTheFrameSavesTheWholeScreenWithTheInterface) {
  TempDir dir;
  Offscreen view(120, 200);
  World& world = view.world;
  world.CreateObject("Camera").AddComponent<Camera>().backgroundColor = {0, 0, 1, 1};
  GameObject& canvas = world.CreateObject("Canvas");
  // The reference resolution equals the view's size, so one canvas unit is one pixel.
  canvas.AddComponent<Canvas>().referenceResolution = {120, 200};
  GameObject& panel = world.CreateObject("Panel", &canvas.transform());
  auto& rect = panel.AddComponent<UIRect>();
  // Anchors and pivot share the top-left corner, which makes sizeDelta the plain size: the panel
  // covers x 0 to 60 and y 0 to 50 from the top. Pixel (10, 10) lies inside it, (100, 180)
  // outside.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
  rect.sizeDelta = {60, 50};  // the top-left corner
  panel.AddComponent<Image>().SetColor({1, 0, 0, 1});
  auto& shooter = world.CreateObject("Share").AddComponent<Screenshotter>();
  shooter.file = dir / "shared img.png";

  view.Frame();
  ASSERT_TRUE(shooter.saved) << shooter.error;
  const Decoded d = Decode(ReadFile(shooter.file));
  ASSERT_EQ(d.width, 120);
  ASSERT_EQ(d.height, 200);
  EXPECT_EQ(d.channels, 3);
  const RgbImage shot{d.width, d.height, d.rgb};
  EXPECT_TRUE(PixelIs(shot, 10, 10, {1, 0, 0, 1})) << "the interface is in the capture, rows from the top";
  EXPECT_TRUE(PixelIs(shot, 100, 180, {0, 0, 1, 1})) << "and the 3D view around it";
}

TEST(ScreenCapture, ALandscapeWindowCapturesOnlyTheLetterboxedGame) {
  Offscreen view(400, 200);
  view.world.CreateObject("Camera").AddComponent<Camera>().backgroundColor = {0, 1, 0, 1};
  const RgbImage shot = view.Frame();
  // 200 * 9 / 16 is 112.5, rounded up to 113. The opposite corners checked below, columns 0 and
  // 112, would show a letterbox bar if the capture were shifted sideways.
  EXPECT_EQ(shot.width, 113) << "9:16 at the window's full height";
  EXPECT_EQ(shot.height, 200);
  EXPECT_EQ(shot.rgb.size(), 113u * 200u * 3u);
  EXPECT_TRUE(PixelIs(shot, 0, 0, {0, 1, 0, 1}));
  EXPECT_TRUE(PixelIs(shot, 112, 199, {0, 1, 0, 1}));
}

}  // namespace
}  // namespace wopple
