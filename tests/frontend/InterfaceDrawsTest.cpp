// What the game's own panels cost to draw, counted through the real drawer offscreen: draw calls
// a frame on the ball panel, and texture uploads while an entry motion runs again.
#include <gtest/gtest.h>

#include "GameScene.h"
#include "platform/render/GlObjects.h"
#include "platform/render/InterfaceDrawer.h"
#include "platform/render/Renderer.h"
#include "platform/window/Presentation.h"
#include "shared/GameConstants.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

class InterfaceDraws : public GameScene {
 protected:
  void SetUp() override { Open(540, 960); }
  void Open(int width, int height) {
    GameScene::SetUp();
    PresentationOptions o;
    o.offscreen = true;
    o.width = width;
    o.height = height;
    presentation = Presentation::Open(harness->world(), o);
    ASSERT_TRUE(harness->runtime().LoadScene("Game"));
    Frames(8.2);  // the splash, the flash and the main menu's entry
  }
  // Runs the frames and gives the most draw calls one of them made and the uploads of all.
  struct Cost {
    uint64_t mostDraws = 0;
    uint64_t uploads = 0;
    uint64_t mostUploads = 0;
  };
  Cost Frames(double seconds) {
    Cost c;
    const uint64_t uploads = gl::Counted().textureUploads;
    for (int i = 0; i < std::lround(seconds * 60); ++i) {
      const uint64_t draws = gl::Counted().drawCalls, frameUploads = gl::Counted().textureUploads;
      presentation->RunFrame();
      c.mostDraws = std::max(c.mostDraws, gl::Counted().drawCalls - draws);
      c.mostUploads = std::max(c.mostUploads, gl::Counted().textureUploads - frameUploads);
    }
    c.uploads = gl::Counted().textureUploads - uploads;
    return c;
  }
  std::unique_ptr<Presentation> presentation;
};

TEST_F(InterfaceDraws, TheBallPanelTakesFewDrawCalls) {
  Send(GameConstants::ACTIVATE_BALLS_SHOP_PANEL, true);
  Frames(1.1);  // the slide in
  const Cost atRest = Frames(1);
  EXPECT_LE(atRest.mostDraws, 30u) << "its sprites and texts share an atlas page";
  EXPECT_EQ(atRest.uploads, 0u);
}

class InterfaceDrawsTall : public InterfaceDraws {
 protected:
  void SetUp() override { Open(1080, 1920); }
};

// At 1080x1920 the ball panel's pictures take more than two atlas pages: at rest it must still
// find them all kept (with a budget of two pages it made some again every frame).
TEST_F(InterfaceDrawsTall, TheBallPanelAtRestUploadsNothing) {
  Send(GameConstants::ACTIVATE_BALLS_SHOP_PANEL, true);
  Frames(1.1);
  EXPECT_EQ(Frames(1).uploads, 0u);
}

// The splash's seconds make the ball panel's sprites and glyphs before it is ever shown, so its
// first slide in finds them (it made some thirty in its first frame when it made them itself).
TEST_F(InterfaceDraws, TheBallPanelsFirstOpeningFindsItsPicturesMade) {
  // The warm-up spends a slice of wall-clock time a frame: a slow build (a sanitizer's) needs
  // more frames for it, so the count waits for the warm-up to be done, not for a time. What it
  // packed first, and so what still fitted the first page, follows that slice too: a few
  // uploads may be left, against some thirty in one frame without it.
  for (int i = 0; i < 60 * 60 && !harness->world().GetService<Renderer>()->interface().warmIdle(); ++i) presentation->RunFrame();
  ASSERT_TRUE(harness->world().GetService<Renderer>()->interface().warmIdle());
  Send(GameConstants::ACTIVATE_BALLS_SHOP_PANEL, true);
  const Cost slideIn = Frames(1.1);
  EXPECT_LE(slideIn.mostUploads, 5u);
  EXPECT_LE(slideIn.uploads, 10u);
  EXPECT_EQ(Frames(1).uploads, 0u);
}

struct Entry {
  const char* name;
  const char* message;
};

class EntryAgain : public InterfaceDraws, public ::testing::WithParamInterface<Entry> {};

// The main menu slides in and pulses; the quit dialog grows from nothing. The second time,
// long after the first (the drawing caches' keep time is two seconds), nothing is uploaded.
TEST_P(EntryAgain, UploadsNothingTheSecondTime) {
  const Entry entry = GetParam();
  auto open = [&](bool on) { Send(entry.message, on); };
  if (std::string(entry.message) != GameConstants::ACTIVATE_MAIN_MENU_PANEL) {  // the menu is open already
    open(true);
    EXPECT_GT(Frames(2.5).uploads, 0u) << "the first growth makes its sizes";
  }
  open(false);
  Frames(3);
  open(true);
  EXPECT_EQ(Frames(2.5).uploads, 0u);
  open(false);
  Frames(3);
  open(true);
  EXPECT_EQ(Frames(2.5).uploads, 0u);
}

INSTANTIATE_TEST_SUITE_P(Panels, EntryAgain,
                         ::testing::Values(Entry{"MainMenu", GameConstants::ACTIVATE_MAIN_MENU_PANEL},
                                           Entry{"QuitDialog", GameConstants::ACTIVATE_QUIT_PANEL}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
