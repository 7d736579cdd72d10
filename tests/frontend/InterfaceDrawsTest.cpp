// What the game's own panels cost to draw, counted through the real drawer offscreen: draw calls
// a frame on the ball panel, and texture uploads while an entry motion runs again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  // Frames of `frame` seconds each when given, else of what the clock says.
  Cost Frames(double seconds, std::optional<double> frame = std::nullopt) {
    Cost c;
    const uint64_t uploads = gl::Counted().textureUploads;
    for (int i = 0; i < std::lround(seconds / frame.value_or(1.0 / 60)); ++i) {
      const uint64_t draws = gl::Counted().drawCalls, frameUploads = gl::Counted().textureUploads;
      presentation->RunFrame(frame);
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
  // The count waits for the warm-up to be done, not for a time. What the first page had no
  // room left for is made by the slide: two, against some thirty in one frame without it.
  for (int i = 0; i < 60 * 60 && !harness->world().GetService<Renderer>()->interface().warmIdle(); ++i) presentation->RunFrame();
  ASSERT_TRUE(harness->world().GetService<Renderer>()->interface().warmIdle());
  Send(GameConstants::ACTIVATE_BALLS_SHOP_PANEL, true);
  const Cost slideIn = Frames(1.1);
  EXPECT_LE(slideIn.mostUploads, 1u);
  EXPECT_LE(slideIn.uploads, 2u);
  EXPECT_EQ(Frames(1).uploads, 0u);
}

struct Panel {
  const char* name;
  const char* message;
  uint64_t newGlyphs = 0;  // what a later opening's new text may make
};

struct Entry {
  Panel panel;
  int width, height;
};

class EntryAgain : public InterfaceDraws, public ::testing::WithParamInterface<Entry> {
 protected:
  void SetUp() override { Open(GetParam().width, GetParam().height); }
};

// Each panel and dialog moves in (slides, grows from nothing, pulses) over the menu. The second
// and third time, long after the last (the drawing caches' keep time is two seconds) and with
// frames of other lengths than the first time's, so the motion passes through other sizes,
// nothing is uploaded but a new text's new glyphs.
TEST_P(EntryAgain, UploadsNothingTheSecondTime) {
  const Panel entry = GetParam().panel;
  auto open = [&](bool on) { Send(entry.message, on); };
  const bool menu = std::string(entry.message) == GameConstants::ACTIVATE_MAIN_MENU_PANEL;
  if (!menu) {  // the menu is open already
    open(true);
    Frames(2.5, 1.0 / 60);
  }
  for (const double frame : {1.0 / 45, 1.0 / 75}) {
    open(false);
    Frames(3, frame);
    open(true);
    const Cost again = Frames(2.5, frame);
    EXPECT_LE(again.uploads, entry.newGlyphs) << "frames of " << frame << " s";
  }
}

std::vector<Entry> Entries() {
  const Panel panels[] = {
      {"MainMenu", GameConstants::ACTIVATE_MAIN_MENU_PANEL},
      {"BallPanel", GameConstants::ACTIVATE_BALLS_SHOP_PANEL},
      {"Settings", GameConstants::ACTIVATE_SETTINGS_DIALOG},
      {"Pause", GameConstants::ACTIVATE_PAUSE_PANEL},
      {"Results", GameConstants::ACTIVATE_GAME_OVER_PANEL},
      {"Quit", GameConstants::ACTIVATE_QUIT_PANEL},
      {"Stats", GameConstants::ACTIVATE_STATS_DIALOG},
      {"Code", GameConstants::ACTIVATE_TRACK_CODE_DIALOG},
      {"Continue", GameConstants::ACTIVATE_GAME_CONTINUE_DIALOG},
      // Each opening names the next mission: "Mission - 3" after "Mission - 2" makes its 3.
      {"Mission", GameConstants::ACTIVATE_MISSION_COMPLETE_DIALOG, 1},
  };
  std::vector<Entry> out;
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}})
    for (const Panel& p : panels) out.push_back({p, width, height});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Panels, EntryAgain, ::testing::ValuesIn(Entries()), [](const auto& info) {
  return std::string(info.param.panel.name) + "_" + std::to_string(info.param.height);
});

}  // namespace
