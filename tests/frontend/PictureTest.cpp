// The game drawn offscreen in both looks: the main menu, the results panel, the settings dialog,
// the HUD and the pause panel. The pictures are checked for the world's colour and a label's; with
// WOPPLE_PICTURES set to a folder they are also written there to be looked at
// (scripts/front-pictures.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "GameScene.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "platform/capture/Png.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRect.h"
#include "platform/window/Presentation.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

constexpr int kWidth = 540, kHeight = 960;

bool Near(const uint8_t* p, const Color& c, int tolerance) {
  const float want[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i)
    if (std::abs(p[i] - std::lround(want[i] * 255)) > tolerance) return false;
  return true;
}

class PictureTest : public GameScene {
 protected:
  // Opens the offscreen surface, stores the look, starts the game and waits for the main
  // menu's entry to end.
  void StartIn(bool light, int width = kWidth, int height = kHeight) {
    PresentationOptions o;
    o.offscreen = true;
    o.width = width;
    o.height = height;
    presentation = Presentation::Open(harness->world(), o);
    DataStorage::StoreEnableLightMode(light ? GameConstants::GAME_ON : GameConstants::GAME_OFF);
    ASSERT_TRUE(harness->runtime().LoadScene("Game"));
    Frames(8.2);  // the splash, the flash and the menu's entry
  }
  void Frames(double seconds) {
    for (int i = 0; i < std::lround(seconds * 60); ++i) presentation->RunFrame();
  }
  RgbImage Picture(const std::string& name) {
    RgbImage image = presentation->CaptureScreen();
    if (const char* dir = std::getenv("WOPPLE_PICTURES"); dir && *dir) {
      std::string error;
      EXPECT_TRUE(WritePng(image, std::filesystem::path(dir) / (name + ".png"), error)) << error;
    }
    return image;
  }
  // Some pixel inside an element's rectangle has this colour (a text's strokes).
  ::testing::AssertionResult ShowsColour(const RgbImage& image, const std::string& path, const Color& c) {
    const Rect r = Part<UIRect>(path).ScreenRect({kWidth, kHeight});
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
      for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x)
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight && Near(image.At(x, kHeight - 1 - y), c, 24))
          return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " shows no pixel of that colour";
  }
  std::unique_ptr<Presentation> presentation;
};

struct LookCase {
  bool light;
  const char* name;
};

class PictureInLook : public PictureTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(PictureInLook, TheMainMenuShowsTheStoredLookInTheWorldAndItsLabels) {
  const LookCase look = GetParam();
  StartIn(look.light);
  const RgbImage menu = Picture(std::string("main-menu-") + look.name);
  EXPECT_TRUE(Near(menu.At(4, 4), ThemeSky(look.light).top, 8)) << "the top corner shows the top of the theme's sky";
  const Color& onWorld = look.light ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
  EXPECT_TRUE(ShowsColour(menu, "Canvas/MainMenuPanel/Best/BestLabel", onWorld));
  EXPECT_TRUE(ShowsColour(menu, "Canvas/MainMenuPanel/KeysHint", onWorld));

  Send(GameConstants::ACTIVATE_SETTINGS_DIALOG, true);
  Frames(1);
  const RgbImage settings = Picture(std::string("settings-") + look.name);
  const Color& inBox = look.light ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
  EXPECT_TRUE(ShowsColour(settings, "Canvas/SettingsDialog/Dialog/Title", inBox));
  Send(GameConstants::ACTIVATE_SETTINGS_DIALOG, false);

  Send(GameConstants::ACTIVATE_MAIN_MENU_PANEL, false);
  Send(GameConstants::ACTIVATE_GAME_OVER_PANEL, true);
  Frames(3);
  const RgbImage results = Picture(std::string("results-") + look.name);
  EXPECT_TRUE(ShowsColour(results, "Canvas/GameOverPanel/ScoreBox/BestScore", onWorld));

  Send(GameConstants::ACTIVATE_GAME_OVER_PANEL, false);
  Send(GameConstants::ACTIVATE_GAME_PLAY, true);
  Send(GameConstants::ACTIVATE_GAME_HUD_PANEL, true);
  Frames(1);
  Picture(std::string("hud-") + look.name);
  harness->input().InjectKey(Key::P, true);
  harness->input().InjectKey(Key::P, false);
  Frames(1);
  const RgbImage pause = Picture(std::string("pause-") + look.name);
  EXPECT_TRUE(ShowsColour(pause, "Canvas/PausePanel/Box/Title", inBox));
  EXPECT_TRUE(ShowsColour(pause, "Canvas/PausePanel/Box/MenuButton/Label", inBox));
}

struct RunCase {
  bool light;
  int width, height;
  const char* name;
};

class RunPicture : public PictureTest, public ::testing::WithParamInterface<RunCase> {};

// A run a few seconds in: the sky of the track's theme in the look fills the top of the picture,
// and the track's far end melts into it with no edge at the horizon. The full-size pictures are
// only made when they are asked for (WOPPLE_PICTURES), to be looked at.
TEST_P(RunPicture, TheTracksFarEndMeltsIntoTheThemesSky) {
  const RunCase c = GetParam();
  const char* dir = std::getenv("WOPPLE_PICTURES");
  if (c.width > kWidth && !(dir && *dir)) GTEST_SKIP() << "full size only when pictures are asked for";
  StartIn(c.light, c.width, c.height);
  Send(GameConstants::ACTIVATE_MAIN_MENU_PANEL, false);
  Send(GameConstants::ACTIVATE_GAME_PLAY, true);
  Send(GameConstants::ACTIVATE_GAME_HUD_PANEL, true);
  Frames(4);
  const RgbImage run = Picture(std::string("run-") + c.name);
  EXPECT_TRUE(Near(run.At(4, 4), ThemeSky(c.light).top, 8)) << "the top corner shows the top of the theme's sky";
  // Where a point far ahead, level with the eye, lands: the track's far end is below it.
  const Camera& camera = *Camera::Main(harness->world());
  const Vec3 eye = camera.transform().position();
  const Vec3 ahead = camera.transform().forward();
  const Vec3 horizon = camera.WorldToScreenPoint(eye + glm::normalize(Vec3(ahead.x, 0, ahead.z)) * 500.0f,
                                                 {static_cast<float>(c.width), static_cast<float>(c.height)});
  const int row = c.height - 1 - static_cast<int>(horizon.y) + c.height / 100;  // just below the horizon
  const uint8_t* track = run.At(c.width / 2, row);
  const uint8_t* sky = run.At(c.width / 20, row);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(track[i], sky[i], 6) << "the far track against the sky beside it, channel " << i;
  EXPECT_TRUE(Near(track, ThemeSky(c.light).horizon, 10)) << "in the horizon's colour";
}

INSTANTIATE_TEST_SUITE_P(BothLooks, RunPicture,
                         ::testing::Values(RunCase{false, kWidth, kHeight, "dark"}, RunCase{true, kWidth, kHeight, "light"},
                                           RunCase{false, 1080, 1920, "dark-1080"}, RunCase{true, 1080, 1920, "light-1080"}),
                         [](const auto& info) { std::string n = info.param.name; std::replace(n.begin(), n.end(), '-', '_'); return n; });

INSTANTIATE_TEST_SUITE_P(BothLooks, PictureInLook, ::testing::Values(LookCase{false, "dark"}, LookCase{true, "light"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
