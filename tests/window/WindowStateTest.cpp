// A window's remembered place: the file's round trip, the refusal of broken or absurd files and
// of places off every display, and a real window (on SDL's offscreen driver) that opens where the
// file says and writes its place back when it closes.
#include <gtest/gtest.h>

#include <fstream>

#include "../prefs/PrefsTestUtil.h"
#include <SDL2/SDL.h>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/window/Presentation.h"
#include "platform/window/WindowState.h"
#include "testing/TempDir.h"

namespace wopple {
namespace {

void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(WindowState, RoundTripsAndAMissingFileIsNoError) {
  testing::TempDir dir;
  const auto file = dir.path() / "sub" / "window.json";
  std::string why;
  EXPECT_FALSE(ReadWindowState(file, why));
  EXPECT_EQ(why, "") << "nothing remembered yet is not a fault";
  const WindowState s{-40, 25, 700, 1300, true};
  ASSERT_TRUE(WriteWindowState(file, s, why)) << why;
  const auto back = ReadWindowState(file, why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(*back, s);
}

TEST(WindowState, BrokenOrAbsurdFilesAreRefusedWithTheReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const std::vector<Case> cases{
      {"not json", "is not a JSON object"},
      {"[1, 2]", "is not a JSON object"},
      {R"({"x": 0, "y": 0, "width": 540, "fullscreen": false})", "\"height\" is not a whole number"},
      {R"({"x": "left", "y": 0, "width": 540, "height": 960, "fullscreen": false})", "\"x\" is not a whole number"},
      {R"({"x": 0.5, "y": 0, "width": 540, "height": 960, "fullscreen": false})", "\"x\" is not a whole number"},
      {R"({"x": 0, "y": 0, "width": 540, "height": 960, "fullscreen": 1})", "\"fullscreen\" is not true or false"},
      {R"({"x": 0, "y": 0, "width": 0, "height": 960, "fullscreen": false})", "the size 0x960 is absurd"},
      {R"({"x": 0, "y": 0, "width": 540, "height": 20000, "fullscreen": false})", "the size 540x20000 is absurd"},
      {R"({"x": 0, "y": 9000000000, "width": 540, "height": 960, "fullscreen": false})", "\"y\" is absurd"},
  };
  testing::TempDir dir;
  const auto file = dir.path() / "window.json";
  for (const Case& c : cases) {
    WriteText(file, c.text);
    std::string why;
    EXPECT_FALSE(ReadWindowState(file, why)) << c.text;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << ": " << why;
    EXPECT_NE(why.find("window.json"), std::string::npos) << "the reason names the file";
  }
}

TEST(WindowState, APlaceMustLeaveTheWindowsTopStripOnADisplay) {
  const std::vector<ScreenRect> displays{{0, 0, 1920, 1080}, {1920, -200, 1080, 1920}};
  struct Case {
    WindowState s;
    bool on;
  };
  const std::vector<Case> cases{
      {{100, 100, 540, 960, false}, true},
      {{2000, -100, 540, 960, false}, true},     // on the second display, above the first's top
      {{-480, 10, 540, 960, false}, true},       // mostly off the left edge, its right part still on
      {{-530, 10, 540, 960, false}, false},      // only 10 points of it left on the screen
      {{100, 1070, 540, 960, false}, false},     // its title below the bottom edge
      {{100, -2000, 540, 960, false}, false},    // far above every display
      {{50000, 50000, 540, 960, false}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OnADisplay(c.s, displays), c.on) << c.s.x << "," << c.s.y;
  EXPECT_FALSE(OnADisplay({0, 0, 540, 960, false}, {})) << "no display, no place";
}

TEST(WindowState, AWindowOpensWhereItWasLeftAndIgnoresAPlaceOffEveryDisplay) {
  testing::TempDir dir;
  const auto file = dir.path() / "window.json";
  std::string why;
  PresentationOptions o;  // a window, on SDL's offscreen driver in the tests
  o.width = 300;
  o.height = 500;
  o.stateFile = file;
  {
    World world;
    auto p = Presentation::Open(world, o);
    EXPECT_TRUE(p->RunFrame());
  }
  auto first = ReadWindowState(file, why);
  ASSERT_TRUE(first) << "closing remembers the place: " << why;
  EXPECT_EQ(first->width, 300);
  EXPECT_EQ(first->height, 500);
  EXPECT_FALSE(first->fullscreen);

  ASSERT_TRUE(WriteWindowState(file, {first->x, first->y, 360, 640, true}, why));
  {
    World world;
    auto p = Presentation::Open(world, o);
  }
  auto second = ReadWindowState(file, why);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, (WindowState{first->x, first->y, 360, 640, true})) << "the remembered size and full screen";

  ASSERT_TRUE(WriteWindowState(file, {-30000, 30000, 360, 640, false}, why));
  prefs_test::LogCapture log;
  {
    World world;
    auto p = Presentation::Open(world, o);
  }
  const auto warnings = log.Lines("warning");
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                          [](const std::string& l) { return l.find("off every display") != std::string::npos; }));
  auto third = ReadWindowState(file, why);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->width, 300) << "the absurd place was dropped whole: the asked size, centred";
  EXPECT_NE(third->x, -30000);

  WriteText(file, "{broken");
  {
    World world;
    EXPECT_NO_THROW(Presentation::Open(world, o)) << "a broken file never stops the game";
  }
  EXPECT_TRUE(ReadWindowState(file, why)) << "and is replaced by the place at closing";
}

TEST(WindowState, TheCursorHidesWhileSomethingSteersAndShowsAgainAfter) {
  World world;
  PresentationOptions o;  // a window: offscreen surfaces have no cursor to hide
  o.width = 300;
  o.height = 500;
  auto p = Presentation::Open(world, o);
  Input& input = *world.GetService<Input>();
  ASSERT_TRUE(p->RunFrame());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  input.ClaimSteering();  // as the ball does in every frame of a run
  ASSERT_TRUE(p->RunFrame());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  ASSERT_TRUE(p->RunFrame());
  ASSERT_TRUE(p->RunFrame());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE) << "a panel after the run shows it again";
}

}  // namespace
}  // namespace wopple
