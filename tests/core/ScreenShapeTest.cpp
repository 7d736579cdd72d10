#include <gtest/gtest.h>

#include "RunContent.h"
#include "core/FramesPerSecond.h"
#include "core/MultipleResolutionSupport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

struct ShapeCase {
  int width, height;
  float match;  // the canvas's matching after the rule; 0.5 is the content's own value
};

TEST(ScreenShape, TheInterfaceScalesByHeightOrWidthByTheScreensShape) {
  TempDir content;
  CopyGameConfig(content.path());
  WriteFile(content / "scenes" / "Shape.json", R"({"objects": [{"name": "Canvas",
    "components": [{"type": "Canvas", "matchWidthOrHeight": 0.5}, {"type": "MultipleResolutionSupport", "canvasScaler": "Canvas"}]}]})");
  const std::vector<ShapeCase> cases{
      {1536, 2048, 1},    // 0.75, tablets
      {1200, 1920, 1},    // 0.625 rounds to 0.62
      {480, 800, 1},      // 0.6
      {1080, 1920, 0.5f}, // 0.5625 rounds to 0.56: no rule
      {1440, 2960, 0.5f}, // 0.49
      {1125, 2436, 0},    // 0.4618, tall phones
      {1080, 2340, 0},    // 0.4615
      {1920, 1080, 0.5f}, // landscape never matches
  };
  for (const ShapeCase& c : cases) {
    Harness::Options o;
    o.contentDir = content.path();
    o.screenWidth = c.width;
    o.screenHeight = c.height;
    Harness h(o);
    ASSERT_TRUE(h.runtime().LoadScene("Shape"));
    EXPECT_EQ(h.Find("Canvas")->GetComponent<Canvas>()->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
  }
}

TEST(ScreenShape, RoundingHalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(MultipleResolutionSupport::RoundedShape(1200, 1920), 0.62);
  EXPECT_EQ(MultipleResolutionSupport::RoundedShape(480, 800), 0.6);
  EXPECT_EQ(MultipleResolutionSupport::RoundedShape(1080, 1920), 0.56);
}

TEST(FrameCounter, TheFigureChangesTwiceASecondAndSettlesFromTenTimesTheRate) {
  Harness h;
  GameObject& o = h.world().CreateObject("Fps");
  Text& text = o.AddComponent<Text>();
  FramesPerSecond& fps = o.AddComponent<FramesPerSecond>();
  fps.fpsText = &text;
  h.Step(29);
  EXPECT_EQ(text.text(), "") << "nothing before half a second";
  h.Step(1);
  EXPECT_EQ(text.text(), "600") << "from a start of 0 the first figure is ten times the rate";
  h.StepSeconds(30);
  EXPECT_NEAR(std::stoi(text.text()), 60, 1) << "settled on the real rate (rounded up)";
  const uint64_t versions = text.version();
  h.Step(20);
  EXPECT_EQ(text.version(), versions) << "no refresh within half a second";
}

}  // namespace
