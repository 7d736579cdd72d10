// The game drawn offscreen in both looks: the splash, the main menu, the settings dialog, the quit
// question, the ball collection, the results panel, the HUD and the pause panel. The pictures are checked for the world's colour
// and a label's; with WOPPLE_PICTURES set to a folder they are also written there to be looked at
// (scripts/front-pictures.sh), at 540 x 960 or at the size WOPPLE_PICTURES_SIZE gives (WxH).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "GameScene.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "platform/capture/Png.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/window/Presentation.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// The phone's 540 x 960 unless pictures are asked for at another size.
std::pair<int, int> PictureSize() {
  int w = 540, h = 960;
  if (const char* size = std::getenv("WOPPLE_PICTURES_SIZE"); size && *size) {
    const std::string s = size;
    const auto x = s.find('x');
    if (x != std::string::npos) {
      w = std::stoi(s.substr(0, x));
      h = std::stoi(s.substr(x + 1));
    }
  }
  return {w, h};
}
const int kWidth = PictureSize().first, kHeight = PictureSize().second;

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
    Frames(1);
    splash = Picture(std::string("splash-") + (light ? "light" : "dark"));
    Frames(7.2);  // the rest of the splash, the flash and the menu's entry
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
  RgbImage splash;  // a second into the game
};

struct LookCase {
  bool light;
  const char* name;
};

class PictureInLook : public PictureTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(PictureInLook, TheMainMenuShowsTheStoredLookInTheWorldAndItsLabels) {
  const LookCase look = GetParam();
  StartIn(look.light);
  // The splash has one look: the drawn logo (its ball's yellow) and the studio's name.
  const Image& logo = Part<Image>("Canvas/SplashPanel/Logo");
  ASSERT_NE(logo.sprite, nullptr);
  EXPECT_EQ(logo.sprite->path.filename(), "Logo.svg");
  EXPECT_TRUE(ShowsColour(splash, "Canvas/SplashPanel/Logo", {1, 0xD2 / 255.f, 0x3F / 255.f, 1}));
  EXPECT_TRUE(ShowsColour(splash, "Canvas/SplashPanel/Maker", {0x9A / 255.f, 0x9A / 255.f, 0xA8 / 255.f, 1}));
  EXPECT_EQ(Part<Text>("Canvas/SplashPanel/Maker").face(), TextFace::Display);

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

  // The quit question and the ball collection over the menu, their titles in their own colour.
  Send(GameConstants::ACTIVATE_QUIT_PANEL, true);
  Frames(1);
  const RgbImage quit = Picture(std::string("quit-") + look.name);
  EXPECT_TRUE(ShowsColour(quit, "Canvas/QuitPanel/Question", Part<Text>("Canvas/QuitPanel/Question").color()));
  EXPECT_TRUE(ShowsColour(quit, "Canvas/QuitPanel/Quit/Label", Part<Text>("Canvas/QuitPanel/Quit/Label").color()));
  Send(GameConstants::ACTIVATE_QUIT_PANEL, false);
  Send(GameConstants::ACTIVATE_BALLS_SHOP_PANEL, true);
  Frames(1.5);  // its slide in
  const std::string ballsTitle = "Canvas/BallsShopPanel/Container/TopBar/Title";
  const RgbImage balls = Picture(std::string("balls-") + look.name);
  EXPECT_TRUE(ShowsColour(balls, ballsTitle, Part<Text>(ballsTitle).color()));
  Send(GameConstants::ACTIVATE_BALLS_SHOP_PANEL, false);
  Frames(1);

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
