// The panels as drawn, offscreen at the phone's 540 x 960: a few pixels are checked where the
// layout puts its buttons and images. With WOPPLE_PICTURES naming a folder, every picture is also
// written there as PNG, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameScene.h"
#include "platform/capture/Png.h"
#include "platform/window/Presentation.h"
#include "render/Offscreen.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

constexpr Color kGreen{46 / 255.f, 204 / 255.f, 113 / 255.f, 1};   // retry, watch video, got it
constexpr Color kHeart{1, 77 / 255.f, 94 / 255.f, 1};

// Played in the dark look (false) and the light look (true).
class PanelPicturesTest : public GameScene, public ::testing::WithParamInterface<bool> {
 protected:
  void BootDrawn(std::function<void()> beforeScene) {
    Boot("Game", [&] {
      PresentationOptions o;
      o.offscreen = true;
      presentation = Presentation::Open(world(), o);
      DataStorage::StoreEnableLightMode(GetParam() ? 1 : 0);
      beforeScene();
    });
  }
  void TearDown() override {
    presentation.reset();
    GameScene::TearDown();
  }
  // The screen as now drawn, kept under `name` when pictures are asked for.
  RgbImage Picture(const char* name) {
    presentation->RunFrame();
    RgbImage image = presentation->CaptureScreen();
    if (const char* folder = std::getenv("WOPPLE_PICTURES"); folder && *folder) {
      std::string error;
      const std::string file = std::string(GetParam() ? "light-" : "dark-") + name + ".png";
      EXPECT_TRUE(WritePng(image, std::filesystem::path(folder) / file, error)) << error;
    }
    return image;
  }
  // A point given in the canvas's reference units from the centre, in picture pixels from the top-left.
  static std::pair<int, int> At(float x, float y) { return {int(270 + x / 2), int(480 - y / 2)}; }
  std::unique_ptr<Presentation> presentation;
};

TEST_P(PanelPicturesTest, MenuHudContinueResultsAndDialogs) {
  BootDrawn([] {
    DataStorage::StoreBestScore(1);  // any score is worth a continuation
    DataStorage::StoreCurrentMissionNumber(24);
    DataStorage::StoreCollectedDiamonds(90);
  });
  ToMainMenu();
  WaitForVideoLoaded();
  RgbImage menu = Picture("menu");
  auto [sx, sy] = At(400, -960 + 90 + 80 - 40);  // the settings button, below its centre
  EXPECT_FALSE(PixelIs(menu, sx, sy, {0.1f, 0.1f, 0.1f, 1}, 8)) << "the settings button is drawn";

  StartRunFromMenu();
  harness->StepSeconds(3);
  Picture("hud");

  CrashIntoAWall();
  harness->StepSeconds(0.55 + 2.5);  // the heart half empty
  RgbImage offer = Picture("continue");
  auto [hx, hy] = At(0, 40 + 60 - 120);  // low in the heart: still filled
  EXPECT_TRUE(PixelIs(offer, hx, hy, kHeart, 12));
  auto [ex, ey] = At(0, 40 + 60 + 130);  // high in the heart: emptied
  EXPECT_FALSE(PixelIs(offer, ex, ey, kHeart, 12));

  Tap("Canvas/ContinueGameDialog/Box/NoThanksButton");
  harness->StepSeconds(1.5);
  Picture("results");  // the retry button still rising: it is in place 2.1 s after the panel opens

  harness->StepSeconds(0.7);  // the free gift's dialog
  ASSERT_TRUE(Shown("Canvas/MissionCompleteDialog"));
  RgbImage gift = Picture("missioncomplete");
  auto [gx, gy] = At(200, -290);  // the got-it button, right of its label
  EXPECT_TRUE(PixelIs(gift, gx, gy, kGreen, 12));
  Tap("Canvas/MissionCompleteDialog/Box/GotItButton");
  harness->StepSeconds(2.5);
  RgbImage results = Picture("results-next-mission");
  auto [rx, ry] = At(0, 60 - 100);  // the retry button's disc below its arrow
  EXPECT_TRUE(PixelIs(results, rx, ry, kGreen, 12));

  Tap("Canvas/GameOverPanel/EarnDiamondsButton");
  harness->StepSeconds(2);
  Picture("video");
  WatchVideoToTheEnd();
  ASSERT_TRUE(Shown("Canvas/DiamondsRewardDialog"));
  Picture("diamondsreward");
}

INSTANTIATE_TEST_SUITE_P(Looks, PanelPicturesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Light" : "Dark"; });

}  // namespace
