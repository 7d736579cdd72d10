/*
 * Checks how the game's canvas is fitted to screens of different shapes, and how often the
 * frame-rate figure is refreshed. One table of shapes serves two tests: the first starts a new
 * game for each shape, the second resizes a single running game through them all. The other tests
 * take a canvas, the rounding of the shape and the frame counter by themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/FramesPerSecond.h"
#include "core/MultipleResolutionSupport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// The canvas of the game's own scene after the rule: scaled by height (match 1), by width (match
// 0), or as the content sets it for every other shape: whole inside the screen (Expand).
struct ShapeCase {
  int width, height;
  bool byRule;
  float match;  // when byRule
};

Canvas& GameCanvas(Harness& h) { return *h.Find("Canvas")->GetComponent<Canvas>(); }

// The match value is checked only for shapes under the rule; in Expand mode it may hold anything.
void ExpectFitting(Harness& h, const ShapeCase& c) {
  const Canvas& canvas = GameCanvas(h);
  const std::string shape = std::to_string(c.width) + "x" + std::to_string(c.height);
  if (c.byRule) {
    EXPECT_EQ(canvas.screenMatchMode, ScreenMatchMode::MatchWidthOrHeight) << shape;
    EXPECT_EQ(canvas.matchWidthOrHeight, c.match) << shape;
  } else {
    EXPECT_EQ(canvas.screenMatchMode, ScreenMatchMode::Expand) << shape << ": the content's own fitting";
  }
}

// The order matters when one window is resized through the list: 1080x1920 follows 480x800, and
// 1080x2400 follows 1080x2340, so Expand has to come back after both kinds of match.
const std::vector<ShapeCase> kShapes{
    {1536, 2048, true, 1},  // 0.75, tablets
    {1200, 1920, true, 1},  // 0.625 rounds to 0.62
    {480, 800, true, 1},    // 0.6
    {1080, 1920, false, 0}, // 0.5625 rounds to 0.56: no rule
    {1440, 2960, false, 0}, // 0.49
    {1125, 2436, true, 0},  // 0.4618, tall phones
    {1080, 2340, true, 0},  // 0.4615
    {1080, 2400, false, 0}, // 0.45
    {1920, 1080, false, 0}, // landscape never matches
};

TEST(ScreenShape, TheGamesInterfaceScalesByHeightOrWidthByTheScreensShape) {
  for (const ShapeCase& c : kShapes) {
    Harness::Options o;
    o.screenWidth = c.width;
    o.screenHeight = c.height;
    o.scene = "Game";
    Harness h(o);
    ExpectFitting(h, c);
  }
}

TEST(ScreenShape, AResizedWindowIsFollowedAndTheContentsFittingComesBack) {
  Harness::Options o;
  o.scene = "Game";
  Harness h(o);
  for (const ShapeCase& c : kShapes) {
    h.input().SetScreenSize(c.width, c.height);
    // The new size takes effect in a frame, not at the call that sets it.
    h.Step();
    ExpectFitting(h, c);
  }
}

// The smaller of the two scales wins. For 900x2100 they are 900/1080 = 0.833 and 2100/1920 =
// 1.094, so the canvas is 1080 by 2520 units: the width fits exactly and the height has room to
// spare.
TEST(ScreenShape, ExpandFitsTheWholeReferenceInsideAnyScreen) {
  Canvas canvas;
  canvas.screenMatchMode = ScreenMatchMode::Expand;
  for (const Vec2 screen : {Vec2(540, 960), Vec2(900, 2100), Vec2(1536, 2048), Vec2(1920, 1080)}) {
    const Vec2 units = canvas.SizeInUnits(screen);
    EXPECT_GE(units.x, 1080 - 1e-3f) << screen.x << "x" << screen.y;
    EXPECT_GE(units.y, 1920 - 1e-3f) << screen.x << "x" << screen.y;
    EXPECT_TRUE(std::abs(units.x - 1080) < 1e-3f || std::abs(units.y - 1920) < 1e-3f) << "one side fits exactly";
  }
}

TEST(ScreenShape, RoundingHalvesGoToTheEvenNeighbour) {
  // 1200/1920 is exactly 0.625, a true tie, which rounding halves up would turn into 0.63. The two
  // shapes below are no ties.
  EXPECT_EQ(MultipleResolutionSupport::RoundedShape(1200, 1920), 0.62);
  EXPECT_EQ(MultipleResolutionSupport::RoundedShape(480, 800), 0.6);
  EXPECT_EQ(MultipleResolutionSupport::RoundedShape(1080, 1920), 0.56);
}

TEST(FrameCounter, TheFigureChangesTwiceASecondAndSettlesFromTenTimesTheRate) {
  Harness h;
  GameObject& o = h.world().CreateObject("Fps");
  Text& text = o.AddComponent<Text>();
  FramesPerSecond& fps = o.AddComponent<FramesPerSecond>();
  // Wired by hand before the first Step, since the counter writes its figure through this pointer.
  fps.fpsText = &text;
  h.Step(29);
  EXPECT_EQ(text.text(), "") << "nothing before half a second";
  h.Step(1);
  EXPECT_EQ(text.text(), "600") << "from a start of 0 the first figure is ten times the rate";
  h.StepSeconds(30);
  // The leeway of 1 allows for the rounding up, which can turn a hair over 60 into 61.
  EXPECT_NEAR(std::stoi(text.text()), 60, 1) << "settled on the real rate (rounded up)";
  const uint64_t versions = text.version();
  // The 1830 frames so far make 61 half seconds, so these 20, a third of a second, fall between
  // two refreshes.
  h.Step(20);
  EXPECT_EQ(text.version(), versions) << "no refresh within half a second";
}

}  // namespace
