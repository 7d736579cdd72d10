// The game's own scene drawn offscreen on the screen shapes players have, from a 3:4 tablet to a
// 9:21 phone and a landscape desktop window: every image and text of the main menu, the HUD, the
// pause panel, the results panel and the ball panel lies whole inside the screen, compared as rectangles. The screen
// is the one the window gives (a landscape window letterboxes the portrait game). With
// WOPPLE_PICTURES naming a folder the game is drawn offscreen and each screen is also written
// there as PNG, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "GameScene.h"
#include "platform/capture/Png.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/window/Letterbox.h"
#include "platform/window/Presentation.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

struct Shape {
  const char* name;
  int width, height;  // of the window
};

std::string Describe(const Rect& r) {
  std::ostringstream s;
  s << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
  return s.str();
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class ScreenShapesTest : public GameScene, public ::testing::WithParamInterface<Shape> {
 protected:
  void TearDown() override {
    presentation.reset();
    GameScene::TearDown();
  }
  void BootDrawn() {
    Boot("Game", [&] {
      if (Folder()) {
        presentation = DrawOffscreen(GetParam().width, GetParam().height);
      } else {
        const ScreenRect s = FitScreen(GetParam().width, GetParam().height);
        harness->input().SetScreenSize(s.width, s.height);
      }
      DataStorage::StoreCollectedDiamonds(190);
      DataStorage::StoreCurrentMissionNumber(24);  // the longest mission line
    });
  }
  // Every image and text shown under `panel` lies inside the screen.
  void ExpectWhole(const std::string& panel) {
    GameObject* root = harness->Find(panel);
    ASSERT_NE(root, nullptr) << panel;
    ASSERT_TRUE(root->activeInHierarchy()) << panel << " is not shown";
    const Vec2 screen = Screen();
    int seen = 0;
    Walk(root->transform(), panel, [&](GameObject& o, const std::string& path) {
      if (!o.GetComponent<Graphic>() || !o.GetComponent<UIRect>()) return;
      ++seen;
      const Rect r = o.GetComponent<UIRect>()->ScreenRect(screen);
      constexpr float kSlack = 0.5f;  // rounding of a pixel
      EXPECT_TRUE(r.min.x >= -kSlack && r.min.y >= -kSlack && r.max.x <= screen.x + kSlack && r.max.y <= screen.y + kSlack)
          << path << " at " << Describe(r) << " leaves the " << screen.x << "x" << screen.y << " screen";
    });
    EXPECT_GT(seen, 3) << panel;
  }
  void ExpectApart(const std::string& a, const std::string& b) {
    const Rect ra = RectOf(a.c_str()).ScreenRect(Screen()), rb = RectOf(b.c_str()).ScreenRect(Screen());
    EXPECT_FALSE(Overlap(ra, rb)) << a << " at " << Describe(ra) << " overlaps " << b << " at " << Describe(rb);
  }
  template <class F>
  void Walk(Transform& t, const std::string& path, F&& visit) {
    if (!t.gameObject().activeInHierarchy()) return;
    visit(t.gameObject(), path);
    for (Transform* c : t.children()) Walk(*c, path + "/" + c->gameObject().name(), visit);
  }
  static const char* Folder() {
    const char* folder = std::getenv("WOPPLE_PICTURES");
    return folder && *folder ? folder : nullptr;
  }
  void Picture(const std::string& screen) {
    if (const char* folder = Folder()) {
      presentation->RunFrame();
      std::string error;
      const std::string file = std::string(GetParam().name) + "-" + screen + ".png";
      EXPECT_TRUE(WritePng(presentation->CaptureScreen(), std::filesystem::path(folder) / file, error)) << error;
    }
  }
  std::unique_ptr<Presentation> presentation;
};

TEST_P(ScreenShapesTest, EveryWidgetOfTheMenuHudPauseResultsAndBallPanelIsWholeOnScreen) {
  BootDrawn();
  ToMainMenu();
  harness->StepSeconds(2.6);  // the menu's entry
  Picture("menu");
  ExpectWhole("Canvas/MainMenuPanel");
  ExpectApart("Canvas/MainMenuPanel/KeysHint", "Canvas/MainMenuPanel/Buttons/ShareButton");

  StartRunFromMenu();
  harness->StepSeconds(1);
  Picture("hud");
  ExpectWhole("Canvas/GameHUDPanel");
  ExpectApart("Canvas/GameHUDPanel/MissionBox", "Canvas/GameHUDPanel/DiamondsBox");
  ExpectApart("Canvas/GameHUDPanel/MissionNumber", "Canvas/GameHUDPanel/DiamondsBox");
  for (const char* other : {"Canvas/GameHUDPanel/DiamondsBox", "Canvas/GameHUDPanel/MissionBox", "Canvas/GameHUDPanel/Score"})
    ExpectApart("Canvas/GameHUDPanel/PauseButton", other);

  harness->input().InjectKey(Key::P, true);
  harness->input().InjectKey(Key::P, false);
  harness->StepSeconds(0.7);  // the panel's growth, on wall-clock time
  ASSERT_TRUE(Shown("Canvas/PausePanel"));
  Picture("pause");
  ExpectWhole("Canvas/PausePanel");
  Tap("Canvas/PausePanel/Box/ResumeButton");
  harness->StepSeconds(0.2);
  Picture("count");
  harness->StepSeconds(3);
  ASSERT_FALSE(Shown("Canvas/PausePanel"));

  CrashIntoAWall();
  harness->StepSeconds(0.6);
  if (Shown("Canvas/ContinueGameDialog")) {
    harness->StepSeconds(0.6);
    Tap("Canvas/ContinueGameDialog/Box/NoThanksButton");
  }
  harness->StepSeconds(2.6);  // the results' entry, and the dialog of the free gift over it
  if (Shown("Canvas/MissionCompleteDialog")) {
    Tap("Canvas/MissionCompleteDialog/Box/GotItButton");
    harness->StepSeconds(2.6);
  }
  ASSERT_TRUE(Shown("Canvas/GameOverPanel"));
  Picture("results");
  ExpectWhole("Canvas/GameOverPanel");
  ExpectApart("Canvas/GameOverPanel/BallsButton/DiamondIcon", "Canvas/GameOverPanel/BallsButton/Diamonds");
  ExpectApart("Canvas/GameOverPanel/EarnDiamondsButton", "Canvas/GameOverPanel/BallsButton");
  // The retry button is a disc that spins and pulses to 1.1 times its size: its rectangle turned
  // by 45 degrees would be wider than the disc ever is.
  const Rect mission = RectOf("Canvas/GameOverPanel/MissionBox").ScreenRect(Screen());
  const Rect retry = RectOf("Canvas/GameOverPanel/RetryButton").ScreenRect(Screen());
  const float reach = RectOf("Canvas/GameOverPanel/RetryButton").sizeDelta.x / 2 * 1.1f *
                      RectOf("Canvas/GameOverPanel/MissionBox").Place(Screen())->canvas->ScaleFactor(Screen());
  EXPECT_LT(retry.center().y + reach, mission.min.y) << "the pulsing retry button reaches into the mission box";

  Tap("Canvas/GameOverPanel/BallsButton");
  harness->StepSeconds(1.1);  // the slide in
  Picture("balls");
  ExpectWhole("Canvas/BallsShopPanel");
}

class WindowResizeTest : public GameScene {};

// A desktop window resized from a tablet's shape to a tall phone's: the menu follows.
TEST_F(WindowResizeTest, AResizedWindowKeepsTheMenuWholeOnScreen) {
  Boot("Game", [&] { harness->input().SetScreenSize(768, 1024); });
  ToMainMenu();
  harness->StepSeconds(2.6);
  harness->input().SetScreenSize(900, 2100);
  harness->Step();
  const Vec2 screen = Screen();
  for (const char* path : {"Canvas/MainMenuPanel/TopBar/DiamondIcon", "Canvas/MainMenuPanel/Buttons/BallsButton",
                           "Canvas/MainMenuPanel/Buttons/SettingsButton", "Canvas/MainMenuPanel/TitlePlate"}) {
    const Rect r = RectOf(path).ScreenRect(screen);
    EXPECT_TRUE(r.min.x >= -0.5f && r.max.x <= screen.x + 0.5f) << path << " at " << Describe(r);
  }
}

// The rate button beside the share and settings buttons: it takes the light look like them, and
// rises with its row, so the results' balls button never passes over it on its way up.
class RateButtonTest : public GameScene {
 protected:
  std::string SpriteOf(const char* path) {
    const Image* image = harness->Find(path)->GetComponent<Image>();
    return image && image->sprite ? image->sprite->path.stem().string() : "(none)";
  }
};

TEST_F(RateButtonTest, TakesTheLightLookAndRisesWithItsRowClearOfTheBallsButton) {
  Boot("Game", [] { DataStorage::StoreEnableLightMode(1); });
  ToMainMenu();
  harness->StepSeconds(2.6);
  EXPECT_EQ(SpriteOf("Canvas/MainMenuPanel/Buttons/RateButton"), "RateButtonLight");
  EXPECT_EQ(SpriteOf("Canvas/MainMenuPanel/Buttons/ShareButton"), "ShareButtonLight");

  Send("ActivateMainMenuPanel", false);
  Send("ActivateGameOverPanel", true);
  EXPECT_EQ(SpriteOf("Canvas/GameOverPanel/Buttons/RateButton"), "RateButtonLight");
  for (int frame = 0; frame < 150; ++frame) {  // the whole entry
    harness->Step();
    const Rect balls = RectOf("Canvas/GameOverPanel/BallsButton").ScreenRect(Screen());
    const Rect rate = RectOf("Canvas/GameOverPanel/Buttons/RateButton").ScreenRect(Screen());
    ASSERT_FALSE(Overlap(balls, rate)) << "frame " << frame << ": the balls button at " << Describe(balls)
                                       << " passes over the rate button at " << Describe(rate);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         ::testing::Values(Shape{"Phone9x16", 540, 960}, Shape{"Phone1080x2340", 1080, 2340},
                                           Shape{"Phone1080x2400", 1080, 2400}, Shape{"Phone400x900", 400, 900},
                                           Shape{"Tablet3x4", 768, 1024}, Shape{"Phone9x21", 900, 2100},
                                           Shape{"Tablet2x3", 800, 1200}, Shape{"Tablet10x16", 800, 1280},
                                           Shape{"Tablet37x50", 740, 1000}, Shape{"Tablet7x10", 1400, 2000},
                                           Shape{"Tablet13x20", 1300, 2000}, Shape{"Phone61x100", 1220, 2000},
                                           Shape{"Phone29x50", 1160, 2000}, Shape{"Phone9x18", 1080, 2160},
                                           Shape{"Phone9x19", 1080, 2280}, Shape{"Landscape1280x720", 1280, 720}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
