// The share routine: at the end of the frame of the tap, the whole drawn screen becomes
// "shared img.png" in the cache folder, and the share sheet is asked with the game's texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stb_image.h>

#include "platform/capture/ScreenCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/os/HeadlessShareSheet.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"
#include "platform/window/Presentation.h"
#include "render/Offscreen.h"
#include "services/ScreenshotShare.h"
#include "services/ServicesTesting.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

struct Png {
  int width = 0, height = 0, channels = 0;
  RgbImage image;
};

Png ReadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Png png;
  const int size = static_cast<int>(bytes.size());
  if (!stbi_info_from_memory(bytes.data(), size, &png.width, &png.height, &png.channels)) return png;
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load_from_memory(bytes.data(), size, &w, &h, &n, 3);
  png.image = {w, h, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(w) * h * 3)};
  stbi_image_free(pixels);
  return png;
}

// A share button's handler: in Update it shows its panel in a colour (as a tap changes the
// screen) and starts the share routine in the same frame.
class ShareButton : public Behaviour {
 public:
  Ref<Image> panel;
  int taps = 0;
  Color colour{1, 0, 0, 1};
  void Update() override {
    for (; taps > 0; --taps) {
      if (Image* p = panel.Get()) {
        p->gameObject().SetActive(true);
        p->SetColor(colour);
      }
      StartCoroutine(TakeSSAndShare(world()));
    }
  }
};

constexpr int kWidth = 180, kHeight = 320;

// A drawn game screen: a blue 3D view, a hidden panel in the top-left quarter, the share button.
class ShareOnScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.AddService(std::make_unique<Application>(cache.path(), nullptr));
    world.AddService<ShareSheet>(std::make_unique<HeadlessShareSheet>());
    world.AddService(std::make_unique<Notices>(world));
    PresentationOptions o;
    o.offscreen = true;
    o.width = kWidth;
    o.height = kHeight;
    presentation = Presentation::Open(world, o);
    world.CreateObject("Camera").AddComponent<Camera>().backgroundColor = {0, 0, 1, 1};
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>().referenceResolution = {kWidth, kHeight};
    GameObject& panel = world.CreateObject("Panel", &canvas.transform());
    auto& rect = panel.AddComponent<UIRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    rect.sizeDelta = {kWidth / 2.0f, kHeight / 2.0f};
    button = &world.CreateObject("Share").AddComponent<ShareButton>();
    button->panel = &panel.AddComponent<Image>();
    panel.SetActive(false);
    presentation->RunFrame();
  }
  const std::vector<HeadlessShareSheet::Request>& Shared() const { return HeadlessShareSheet::Of(world)->shared(); }
  PictureWriter& Writer() { return ScreenCapture::Of(world)->writer(); }
  // The frame of the tap, then (once the pictures are written) the frame that shares them.
  void TapFrames() {
    presentation->RunFrame();
    Writer().Finish();
    presentation->RunFrame();
  }
  std::filesystem::path File() const { return cache.path() / "shared img.png"; }

  TempDir cache;
  World world{1};
  std::unique_ptr<Presentation> presentation;
  ShareButton* button = nullptr;
};

TEST_F(ShareOnScreenTest, TheFrameOfTheTapIsWrittenInFullWithoutAlphaAndHandedToTheShareSheet) {
  button->taps = 1;
  TapFrames();  // the panel appears and the capture happens in the frame of the tap

  ASSERT_EQ(Shared().size(), 1u);
  EXPECT_EQ(Shared()[0].filePath, File().string());
  EXPECT_EQ(Shared()[0].subject, "Wopple Ball - Skimtrek");
  EXPECT_EQ(Shared()[0].text, "See my new record in Wopple Ball!");
  const Png png = ReadPng(File());
  EXPECT_EQ(png.width, kWidth);
  EXPECT_EQ(png.height, kHeight);
  EXPECT_EQ(png.channels, 3) << "8-bit RGB, no alpha";
  EXPECT_TRUE(PixelIs(png.image, 10, 10, {1, 0, 0, 1})) << "the panel shown in the frame of the tap is in it";
  EXPECT_TRUE(PixelIs(png.image, kWidth - 10, kHeight - 10, {0, 0, 1, 1})) << "and the 3D view around it";

  presentation->RunFrame();
  EXPECT_EQ(Shared().size(), 1u) << "one tap, one share";
}

TEST_F(ShareOnScreenTest, AShareWaitsForThePictureAndGetsTheWholeFileOfTheFrameOfTheTap) {
  {
    PictureWriter::Hold hold(Writer());  // the disk is slow: the picture is still being written
    button->taps = 1;
    presentation->RunFrame();
    button->colour = {0, 1, 0, 1};  // the screen changes meanwhile
    button->taps = 0;
    button->panel->SetColor(button->colour);
    for (int i = 0; i < 3; ++i) presentation->RunFrame();
    EXPECT_TRUE(Shared().empty()) << "nothing is shared before the file is whole";
    EXPECT_FALSE(std::filesystem::exists(File()));
  }
  Writer().Finish();
  presentation->RunFrame();
  ASSERT_EQ(Shared().size(), 1u);
  const Png png = ReadPng(File());
  ASSERT_EQ(png.width, kWidth);
  EXPECT_TRUE(PixelIs(png.image, 10, 10, {1, 0, 0, 1})) << "the picture of the frame of the tap";
}

TEST_F(ShareOnScreenTest, EachTapCapturesAgainAndReplacesTheFile) {
  button->taps = 2;  // two taps in one frame
  TapFrames();
  EXPECT_EQ(Shared().size(), 2u);

  Notices::Of(world)->Close();  // the player takes the notice away before sharing again
  presentation->RunFrame();
  button->colour = {0, 1, 0, 1};  // the next share, from another screen
  button->taps = 1;
  TapFrames();
  ASSERT_EQ(Shared().size(), 3u);
  for (const auto& request : Shared()) {
    EXPECT_EQ(request.filePath, File().string());
    EXPECT_EQ(request.subject, "Wopple Ball - Skimtrek");
    EXPECT_EQ(request.text, "See my new record in Wopple Ball!");
  }
  EXPECT_TRUE(PixelIs(ReadPng(File()).image, 10, 10, {0, 1, 0, 1})) << "the last share's picture";
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(cache.path())) ++files;
  EXPECT_EQ(files, 1);
}

// Once shared, a notice says where the picture went and that its path is on the clipboard, or
// only where it went when the clipboard refused it.
TEST_F(ShareOnScreenTest, TheNoticeSaysWhereThePictureWentAndWhetherItWasCopied) {
  for (const bool copies : {true, false}) {
    HeadlessShareSheet::Of(world)->clipboardWorks = copies;
    button->taps = 1;
    TapFrames();
    const Notices& notices = *Notices::Of(world);
    ASSERT_TRUE(notices.showing()) << copies;
    EXPECT_EQ(notices.overlay().title->text(), "Shared");
    EXPECT_EQ(notices.overlay().message->text(),
              "Picture saved to " + File().string() + (copies ? " and copied" : ""));
    if (copies) {
      EXPECT_EQ(HeadlessShareSheet::Of(world)->clipboard(), File().string());
    }
    notices.overlay().okButton->onClick();
    EXPECT_FALSE(notices.showing());
  }
}

TEST_F(ShareOnScreenTest, AFileThatCannotBeWrittenSharesNothing) {
  std::filesystem::create_directories(File());  // a folder stands where the picture goes
  button->taps = 1;
  TapFrames();
  presentation->RunFrame();
  EXPECT_TRUE(Shared().empty());
  EXPECT_FALSE(Notices::Of(world)->showing()) << "nothing was saved, so nothing is said";
  EXPECT_TRUE(std::filesystem::is_directory(File()));
}

// Headless there is no screen: no picture exists, so nothing is written or shared.
TEST(ShareHeadlessTest, WithoutDrawingNothingIsWrittenOrShared) {
  TempDir content;
  auto game = ConfigOnlyGame(content);
  Harness& harness = *game;
  auto& sharer = harness.world().CreateObject("Share").AddComponent<ShareButton>();
  sharer.taps = 1;
  harness.Step(3);
  ASSERT_NE(HeadlessShareSheet::Of(harness.world()), nullptr);
  EXPECT_TRUE(HeadlessShareSheet::Of(harness.world())->shared().empty());
  const auto cache = harness.world().GetService<Application>()->temporaryCachePath();
  EXPECT_FALSE(std::filesystem::exists(cache / "shared img.png"));
}

}  // namespace
