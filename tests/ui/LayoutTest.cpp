/*
 * Checks how canvas units become screen pixels, how a UIRect's anchors, pivot, position and size
 * give its rectangle, and in what order elements are visited. Expected values are worked out by
 * hand against a 1080x1920 reference, with y growing upwards. Placement runs down from the canvas
 * through the parents, so a parent's scale, rotation and rectangle all reach its children. The
 * last test covers the walk over elements, which follows canvas sort order, then the hierarchy.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiScene.h"
#include "platform/ui/UILayout.h"

namespace wopple {
namespace {

using testing::UiScene;

// The string names the case in a failure, since the tables run many rectangles through these same
// lines.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
  constexpr float eps = 1e-3f;
  EXPECT_NEAR(got.min.x, want.min.x, eps) << what;
  EXPECT_NEAR(got.min.y, want.min.y, eps) << what;
  EXPECT_NEAR(got.max.x, want.max.x, eps) << what;
  EXPECT_NEAR(got.max.y, want.max.y, eps) << what;
}

TEST(CanvasScalerTest, ScaleByWidthHeightOrAMix) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  // Reference 1080x1920: portrait screens of the same shape, a taller one and a landscape one.
  const std::vector<Case> cases{
      {{1080, 1920}, 0, 1},        {{540, 960}, 0, 0.5f},        {{540, 960}, 1, 0.5f},
      {{720, 1600}, 0, 0.6666667f}, {{720, 1600}, 1, 0.8333333f}, {{720, 1600}, 0.5f, 0.745356f},
      {{1920, 1080}, 0, 1.7777778f}, {{1920, 1080}, 1, 0.5625f},   {{1920, 1080}, 0.5f, 1.0f},
      {{1920, 1080}, 3, 0.5625f},  // match is clamped to 1
      {{0, 1080}, 0, 1},            // no screen yet
  };
  for (const Case& c : cases) {
    UiScene s;
    s.canvas.matchWidthOrHeight = c.match;
    // The mix is a geometric mean, not a plain average. For 720x1600 the ratios are 0.6667 and
    // 0.8333, and halfway gives sqrt(0.5556) = 0.745356, where an average would give 0.75. That is
    // also why 1920x1080 at 0.5 comes to exactly 1: 1.7778 * 0.5625.
    EXPECT_NEAR(s.canvas.ScaleFactor(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  UiScene s;
  s.canvas.matchWidthOrHeight = 1;
  const Vec2 units = s.canvas.SizeInUnits({1920, 1080});
  EXPECT_NEAR(units.y, 1920, 1e-3f) << "matching the height keeps the reference height in units";
  // Units are pixels divided by the scale: 1920 / 0.5625 = 3413.333.
  EXPECT_NEAR(units.x, 3413.333f, 1e-2f);
}

TEST(UIRectTest, ScreenRectangleFromAnchorsPivotAndPosition) {
  struct Case {
    const char* what;
    UiScene::RectSpec spec;
    Rect want;
  };
  const std::vector<Case> cases{
      {"point anchor at the centre", {}, {{490, 910}, {590, 1010}}},
      {"bottom-left corner, own pivot there", testing::At({10, 20}, {100, 50}), {{10, 20}, {110, 70}}},
      {"stretched over the parent", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {{0, 0}, {1080, 1920}}},
      {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}}, {{50, 100}, {1030, 1820}}},
      {"stretched along the top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {0, 200}}, {{0, 1670}, {1080, 1870}}},
      {"top-right corner, pivot top-right", {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 100}}, {{960, 1800}, {1060, 1900}}},
      {"pivot moves the rectangle, not the point", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100}},
       {{540, 860}, {640, 960}}},
      {"half-stretched across", {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {0, 40}}, {{280, 940}, {820, 980}}},
  };
  // The size is the anchors' span of the parent plus the size field, so a negative size makes
  // margins. In the last case the anchors span 270..810, the position moves that by 10 to
  // 280..820, and the height is just the 40 given, centred on 960.
  for (const Case& c : cases) {
    UiScene s;
    GameObject& o = s.Add("E", c.spec);
    ExpectRect(o.GetComponent<UIRect>()->ScreenRect(s.input.screenSize()), c.want, c.what);
  }
}

TEST(UIRectTest, ChildrenLayOutInTheirParentAndTheCanvasScales) {
  UiScene s({540, 960});  // half the reference: every unit is half a pixel
  GameObject& panel = s.Add("Panel", testing::At({100, 200}, {400, 600}));
  // A size of -20 leaves 10 units on each side, which is 5 pixels at this scale: 50..250 becomes
  // 55..245.
  GameObject& fill = s.Add("Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, &panel);
  GameObject& corner = s.Add("Corner", {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 50}}, &panel);
  const Vec2 screen = s.input.screenSize();
  ExpectRect(panel.GetComponent<UIRect>()->ScreenRect(screen), {{50, 100}, {250, 400}}, "panel");
  ExpectRect(fill.GetComponent<UIRect>()->ScreenRect(screen), {{55, 105}, {245, 395}}, "stretched child");
  ExpectRect(corner.GetComponent<UIRect>()->ScreenRect(screen), {{225, 100}, {250, 125}}, "corner child");

  // An object without a UIRect between is passed through.
  GameObject& group = s.world.CreateObject("Group", &panel.transform());
  // Stretched over its parent, so it shows which rectangle it was laid out in: Panel's, not the
  // whole canvas.
  GameObject& deep = s.Add("Deep", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &group);
  ExpectRect(deep.GetComponent<UIRect>()->ScreenRect(screen), {{50, 100}, {250, 400}}, "through a plain object");

  // Outside any canvas there is no placement.
  GameObject& loose = s.world.CreateObject("Loose");
  EXPECT_FALSE(loose.AddComponent<UIRect>().Place(screen).has_value());
}

TEST(UIRectTest, ScaleAndRotationTurnAboutThePivotAndCarryToChildren) {
  UiScene s;
  GameObject& dialog = s.Add("Dialog", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
  GameObject& button = s.Add("Button", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20}}, &dialog);
  const Vec2 screen = s.input.screenSize();
  // Unscaled, the dialog spans 440..640 by 910..1010. Doubling about (540, 960) moves each edge
  // twice as far from that point, and the button's 20 units become 40 pixels.
  dialog.transform().SetLocalScale(Vec3(2, 2, 1));
  ExpectRect(dialog.GetComponent<UIRect>()->ScreenRect(screen), {{340, 860}, {740, 1060}}, "grown about its centre");
  ExpectRect(button.GetComponent<UIRect>()->ScreenRect(screen), {{700, 1020}, {740, 1060}}, "child grows along");

  // Back to scale 1 first, so the next rectangles show the rotation alone.
  dialog.transform().SetLocalScale(Vec3(1));
  dialog.transform().SetLocalEulerAngles({0, 0, 90});
  ExpectRect(dialog.GetComponent<UIRect>()->ScreenRect(screen), {{490, 860}, {590, 1060}}, "turned a quarter");
  // Counter-clockwise: the top-right corner of the dialog goes to the top-left.
  const auto p = button.GetComponent<UIRect>()->Place(screen);
  ASSERT_TRUE(p.has_value());
  // ScreenRect would not tell which corner went where, so the local corner is carried through the
  // transform itself. It starts 100 right of and 50 above the dialog's pivot; a quarter turn makes
  // that 50 left and 100 above, (490, 1060).
  const Vec2 buttonCorner = TransformPoint(p->toScreen, p->local.max);
  EXPECT_NEAR(buttonCorner.x, 490, 1e-3f);
  EXPECT_NEAR(buttonCorner.y, 1060, 1e-3f);
}

TEST(UILayoutTest, WalkIsInDrawingOrderAndSkipsInactiveSubtrees) {
  UiScene s;
  GameObject& a = s.Add("A", {});
  s.Add("A1", {}, &a);
  GameObject& hidden = s.Add("Hidden", {});
  s.Add("HiddenChild", {}, &hidden);
  s.Add("B", {});
  hidden.SetActive(false);

  GameObject& overlay = s.world.CreateObject("Overlay");
  overlay.AddComponent<Canvas>().sortOrder = -1;  // drawn first despite coming later
  s.Add("O1", {}, &overlay);

  std::vector<std::string> order;
  // The canvas objects are visited too, each before its children, and a subtree is finished before
  // the next sibling starts.
  ForEachUIElement(s.world, s.input.screenSize(), [&](const UIElement& e) { order.push_back(e.object->name()); });
  EXPECT_EQ(order, (std::vector<std::string>{"Overlay", "O1", "Canvas", "A", "A1", "B"}));
}

}  // namespace
}  // namespace wopple
