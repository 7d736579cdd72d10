// The stats screen in the game's own scene, in the dark look and the light one: opened by the main
// menu's button, the figures of the stats in the store, the range switch, its buttons reached by
// the arrow keys' focus, closed by its button and by the back key. Offscreen, its pictures at the
// phone's size and twice that (kept as PNG when WOPPLE_PICTURES names a folder) and the draw calls
// it adds to a frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "StatsFile.h"
#include "core/ScreenController.h"
#include "panels/GameScene.h"
#include "panels/StatsDialogController.h"
#include "platform/capture/Png.h"
#include "testing/FrameDraws.h"
#include "platform/render/InterfaceDrawer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIFocus.h"
#include "platform/window/Presentation.h"
#include "stats/Stats.h"

using namespace wopple;
using namespace wopple::testing;
using std::chrono::system_clock;

namespace {

RunRecord ARun(int score, double seconds, const char* cause, int diamonds) {
  RunRecord r;
  r.seconds = seconds;
  r.distance = score * 5.0;
  r.score = score;
  r.diamonds = diamonds;
  r.cause = cause;
  return r;
}

// Played in the dark look (false) and the light look (true).
class StatsScreen : public GameScene, public ::testing::WithParamInterface<bool> {
 protected:
  // The game with stats of a week and more, on the 25th of December in UTC.
  void BootWithStats(int width = 540, int height = 960, bool drawn = false) {
    harness.reset();
    Harness::Options o;
    o.wallClock = [this] { return now; };
    o.screenWidth = width;
    o.screenHeight = height;
    harness = std::make_unique<Harness>(o);
    if (drawn) {
      PresentationOptions p;
      p.offscreen = true;
      p.width = width;
      p.height = height;
      presentation = Presentation::Open(world(), p);
    }
    DataStorage::StoreEnableLightMode(GetParam() ? 1 : 0);
    const struct {
      system_clock::time_point at;
      RunRecord run;
    } runs[] = {
        {Utc(2026, 12, 17), ARun(900, 200, "Pillars", 30)},  // before the last 7 days
        {Utc(2026, 12, 20), ARun(120, 40, "Gate", 8)},
        {Utc(2026, 12, 23), ARun(300, 70, "Gate", 12)},
        {Utc(2026, 12, 25, 9), ARun(180, 55, "fall", 5)},
        {Utc(2026, 12, 25, 11), ARun(44, 20, "quit", 0)},
    };
    for (const auto& r : runs) {
      now = r.at;
      Stats::AddRun(r.run);
    }
    Stats::AddSpent(250);
    Stats::AddMission();
    Stats::AddMission();
    now = Utc(2026, 12, 25, 15);
    ASSERT_TRUE(harness->runtime().LoadScene("Game"));
    harness->Step();
    ToMainMenu();
  }
  void TearDown() override {
    presentation.reset();
    GameScene::TearDown();
  }
  const std::string& Figure(const char* name) { return TextOf(std::string("Canvas/StatsDialog/Box/Figures/") + name); }
  float Width(const char* path) { return RectOf(path).sizeDelta.x; }
  float Height(const char* path) { return RectOf(path).sizeDelta.y; }
  std::string SpriteOf(const char* path) {
    const Image* image = harness->Find(path)->GetComponent<Image>();
    return image && image->sprite ? image->sprite->path.stem().string() : "";
  }
  std::string Look() const { return GetParam() ? "Light" : "Dark"; }
  void Open() {
    Tap("Canvas/MainMenuPanel/StatsButton");
    ASSERT_TRUE(Shown("Canvas/StatsDialog"));
  }

  system_clock::time_point now = Utc(2026, 12, 25, 15);
  std::unique_ptr<Presentation> presentation;
};

TEST_P(StatsScreen, OpensFromTheMenuShowsTheFiguresSwitchesRangeAndClosesLikeTheOtherDialogs) {
  BootWithStats();
  EXPECT_EQ(SpriteOf("Canvas/MainMenuPanel/StatsButton"), "StatsButton" + Look());
  Open();
  EXPECT_EQ(ScreenController::sceneType, ScreenController::SceneType::STATS_DIALOG);
  GameObject& box = *harness->Find("Canvas/StatsDialog/Box");
  EXPECT_LT(box.transform().localScale().x, 0.8f) << "it grows from its resting size";
  harness->StepSeconds(0.6);
  EXPECT_NEAR(box.transform().localScale().x, 1, 1e-3);
  EXPECT_EQ(SpriteOf("Canvas/StatsDialog/Box/Top"), "StatsBoxTop" + Look());
  EXPECT_EQ(SpriteOf("Canvas/StatsDialog/Box/Bottom"), "StatsBoxBottom" + Look());
  EXPECT_EQ(SpriteOf("Canvas/StatsDialog/Box/Close"), "CloseButton" + Look());

  // All time.
  EXPECT_EQ(TextOf("Canvas/StatsDialog/Box/Range/Label"), "ALL TIME");
  EXPECT_EQ(Figure("Runs"), "5");
  EXPECT_EQ(Figure("Time"), "6m 25s");
  EXPECT_EQ(Figure("Distance"), "7720");
  EXPECT_EQ(Figure("Best"), "900");
  EXPECT_EQ(Figure("Average"), "309");
  EXPECT_EQ(Figure("Earned"), "55");
  EXPECT_EQ(Figure("Spent"), "250");
  EXPECT_EQ(Figure("Missions"), "2");
  const struct {
    const char* cause;
    const char* count;
    float bar;
  } chart[] = {{"Gate", "2", 420}, {"Pillars", "1", 210}, {"Fall", "1", 210}, {"Quit", "1", 210}};
  for (size_t i = 0; i < std::size(chart); ++i) {
    const std::string row = "Canvas/StatsDialog/Box/Deaths/";
    EXPECT_EQ(TextOf(row + "Cause" + std::to_string(i)), chart[i].cause);
    EXPECT_EQ(TextOf(row + "Count" + std::to_string(i)), chart[i].count);
    EXPECT_FLOAT_EQ(Width((row + "Bar" + std::to_string(i)).c_str()), chart[i].bar);
  }
  EXPECT_FALSE(Shown("Canvas/StatsDialog/Box/Deaths/Bar4")) << "no bar for a cause never met";
  EXPECT_FALSE(Shown("Canvas/StatsDialog/Box/Deaths/NoRuns"));
  // The daily best of the 19th to today: the 20th, the 23rd and today.
  EXPECT_EQ(TextOf("Canvas/StatsDialog/Box/Daily/Day0"), "19");
  EXPECT_EQ(TextOf("Canvas/StatsDialog/Box/Daily/Day6"), "Today");
  EXPECT_FALSE(Shown("Canvas/StatsDialog/Box/Daily/Column0"));
  EXPECT_EQ(TextOf("Canvas/StatsDialog/Box/Daily/Score1"), "120");
  EXPECT_FLOAT_EQ(Height("Canvas/StatsDialog/Box/Daily/Column4"), 110);  // 300, the best of the week
  EXPECT_FLOAT_EQ(Height("Canvas/StatsDialog/Box/Daily/Column6"), 110 * 180 / 300.f);

  // The last 7 days: the run of the 17th is left out.
  Tap("Canvas/StatsDialog/Box/Range");
  EXPECT_EQ(TextOf("Canvas/StatsDialog/Box/Range/Label"), "LAST 7 DAYS");
  EXPECT_EQ(Figure("Runs"), "4");
  EXPECT_EQ(Figure("Best"), "300");
  EXPECT_EQ(Figure("Average"), "161");
  EXPECT_EQ(TextOf("Canvas/StatsDialog/Box/Deaths/Cause2"), "Quit");
  EXPECT_FALSE(Shown("Canvas/StatsDialog/Box/Deaths/Bar3"));

  // The arrows' focus goes between its two buttons only: the backdrop hides the menu's.
  std::vector<std::string> targets;
  for (const UIFocus::Target& t : world().GetService<UIFocus>()->Targets(world()))
    targets.push_back(t.control->gameObject().name());
  std::sort(targets.begin(), targets.end());
  EXPECT_EQ(targets, (std::vector<std::string>{"Close", "Range"}));
  harness->input().InjectKey(Key::Down, true);
  harness->Step();
  harness->input().InjectKey(Key::Down, false);
  harness->Step();
  ASSERT_TRUE(world().GetService<UIFocus>()->ringShown());

  // The back key closes it, as it closes the other dialogs; the menu is in front again.
  harness->Back();
  harness->Step(2);
  EXPECT_FALSE(Shown("Canvas/StatsDialog"));
  EXPECT_TRUE(Shown("Canvas/MainMenuPanel"));
  EXPECT_NEAR(box.transform().localScale().x, 0.5f, 1e-3) << "put back to its resting size";
  EXPECT_FALSE(world().GetService<UIFocus>()->ringShown()) << "no ring left where its button was";
  ASSERT_NE(harness->Find("Focus Ring"), nullptr);
  EXPECT_FALSE(harness->Find("Focus Ring")->activeInHierarchy());

  // Opened again, it reads the stats again and shows all time; its close button closes it.
  now = Utc(2026, 12, 25, 16);
  Stats::AddRun(ARun(1000, 100, "Wall", 40));
  Open();
  harness->StepSeconds(0.6);
  EXPECT_EQ(TextOf("Canvas/StatsDialog/Box/Range/Label"), "ALL TIME");
  EXPECT_EQ(Figure("Runs"), "6");
  EXPECT_EQ(Figure("Best"), "1000");
  Tap("Canvas/StatsDialog/Box/Close");
  harness->Step(2);
  EXPECT_FALSE(Shown("Canvas/StatsDialog"));
  harness->Back();
  harness->Step(2);
  EXPECT_TRUE(Shown("Canvas/QuitPanel")) << "the back key is the menu's again";
}

TEST_P(StatsScreen, WithNoRunsShowsZerosAndNoBars) {
  harness.reset();
  harness = std::make_unique<Harness>(Harness::Options{});
  DataStorage::StoreEnableLightMode(GetParam() ? 1 : 0);
  ASSERT_TRUE(harness->runtime().LoadScene("Game"));
  harness->Step();
  ToMainMenu();
  Open();
  EXPECT_EQ(Figure("Runs"), "0");
  EXPECT_EQ(Figure("Time"), "0s");
  EXPECT_EQ(Figure("Average"), "0");
  EXPECT_TRUE(Shown("Canvas/StatsDialog/Box/Deaths/NoRuns"));
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Shown(("Canvas/StatsDialog/Box/Deaths/Bar" + std::to_string(i)).c_str()));
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(Shown(("Canvas/StatsDialog/Box/Daily/Column" + std::to_string(i)).c_str()));
}

// Drawn offscreen at 540 x 960 and 1080 x 1920: the screen covers the menu, and it adds few draw
// calls to a frame (its images are plain tints and its texts share the glyph atlas).
TEST_P(StatsScreen, DrawnAtBothSizesInFewDrawCalls) {
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    BootWithStats(width, height, true);
    const auto frameDraws = [&] { return MostDrawCallsAFrame(*presentation); };
    // The splash's seconds make the panels' pictures and glyphs on a phone's screen; counted once
    // that is done (a bigger screen has no warm-up).
    if (width <= 1024) {
      for (int i = 0; i < 60 * 60 && !world().GetService<Renderer>()->interface().warmIdle(); ++i) presentation->RunFrame();
      ASSERT_TRUE(world().GetService<Renderer>()->interface().warmIdle());
    }
    const uint64_t menu = frameDraws();
    Open();
    // Past its growth and the two seconds the drawing caches keep the growth's passing sizes.
    harness->StepSeconds(3);
    const uint64_t withStats = frameDraws();
    RgbImage picture = presentation->CaptureScreen();
    EXPECT_EQ(picture.width, width);
    if (const char* folder = std::getenv("WOPPLE_PICTURES"); folder && *folder) {
      std::string error;
      const auto file = std::filesystem::path(folder) /
                        ("stats-" + Look() + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
      EXPECT_TRUE(WritePng(picture, file, error)) << error;
    }
    std::cout << "draw calls a frame: menu " << menu << ", with the stats screen " << withStats << " (interface "
              << world().GetService<Renderer>()->interface().draws() << ", atlas pages "
              << world().GetService<Renderer>()->interface().atlas().pages() << ")\n";
    EXPECT_LE(withStats, menu + 30) << "the stats screen's own draw calls";
    presentation.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, StatsScreen, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Light" : "Dark"; });

}  // namespace
