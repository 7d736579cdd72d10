/*
 * Checks which UI element a screen point lands on, and whether the pointer counts as being over
 * the interface. Elements are placed through UiScene, and points are put to RaycastAll directly,
 * while IsPointerOverUIObject is asked after a mouse move is injected and the world has been
 * stepped. The expected answers depend on drawing order, active and enabled state, raycastTarget
 * and each element's own transform.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wopple {
namespace {

using testing::At;
using testing::UiScene;

// The name of the topmost hit-testable element under each point, "" for none.
TEST(HitTestTest, TopmostHitTestableElementWins) {
  UiScene s;
  GameObject& backdrop = s.Add("Backdrop", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  backdrop.AddComponent<Image>().raycastTarget = false;  // decoration only
  s.Add("First", At({100, 100}, {200, 200})).AddComponent<Image>();
  s.Add("Second", At({200, 200}, {200, 200})).AddComponent<Image>();  // later sibling: on top
  // At counts from the parent's lower-left corner, so this label covers 100..150 on both axes,
  // clear of Second, which starts at 200.
  GameObject& label = s.Add("Label", At({0, 0}, {50, 50}), s.world.Find("Canvas/First"));
  label.AddComponent<Text>().SetText("tap me");
  GameObject& closed = s.Add("Closed", At({600, 100}, {200, 200}));
  s.Add("InClosed", At({0, 0}, {200, 200}), &closed).AddComponent<Image>();
  closed.SetActive(false);
  s.Add("Disabled", At({600, 400}, {200, 200})).AddComponent<Image>().SetEnabled(false);
  s.Add("Bare", At({600, 700}, {200, 200}));  // a rect with nothing to hit
  GameObject& turned = s.Add("Turned", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 1000}, {200, 20}});
  turned.AddComponent<Image>();
  turned.transform().SetLocalEulerAngles({0, 0, 90});  // now 20 wide, 200 tall
  GameObject& shrunk = s.Add("Shrunk", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {700, 1500}, {200, 200}});
  shrunk.AddComponent<Image>();
  shrunk.transform().SetLocalScale(Vec3(0.5f, 0.5f, 1));  // 100 x 100 about its centre
  GameObject& flat = s.Add("Flat", At({900, 1500}, {100, 100}));
  flat.AddComponent<Image>();
  // Scaled to no width, it has no area to hit: (950, 1550) is inside the unscaled rectangle and
  // must still miss.
  flat.transform().SetLocalScale(Vec3(0, 1, 1));

  struct Case {
    Vec2 at;
    const char* top;
  };
  // Several misses would be hits if the transform were ignored: (380, 1000) is within Turned's
  // unrotated 200..400, but the turned one spans x 290..310.
  const std::vector<Case> cases{
      {{260, 150}, "First"},   {{250, 250}, "Second"}, {{350, 350}, "Second"}, {{120, 120}, "Label"},
      {{50, 50}, ""},          {{700, 200}, ""},       {{700, 500}, ""},       {{700, 800}, ""},
      {{300, 1080}, "Turned"}, {{380, 1000}, ""},      {{700, 1500}, "Shrunk"}, {{630, 1500}, ""},
      {{950, 1550}, ""},       {{-5, -5}, ""},
  };
  for (const Case& c : cases) {
    const auto hits = s.ui.RaycastAll(c.at);
    const std::string top = hits.empty() ? "" : hits.front()->gameObject().name();
    EXPECT_EQ(top, c.top) << "at " << c.at.x << "," << c.at.y;
  }
  // Everything under the point, topmost first.
  const auto stack = s.ui.RaycastAll({250, 250});
  ASSERT_EQ(stack.size(), 2u);
  EXPECT_EQ(stack[1]->gameObject().name(), "First");
}

TEST(HitTestTest, PointerOverInterfaceFollowsThePrimaryPointer) {
  UiScene s;
  s.Add("Score", At({0, 1800}, {1080, 120})).AddComponent<Text>();
  s.Add("Glow", At({0, 0}, {1080, 200})).AddComponent<Image>().raycastTarget = false;
  EXPECT_FALSE(s.ui.IsPointerOverUIObject());

  s.input.InjectMouse(PointerAction::Move, {500, 1850});
  // The injected move is taken up by a frame, so each query follows a step.
  testing::Step(s.world);
  EXPECT_TRUE(s.ui.IsPointerOverUIObject()) << "a text counts, not only buttons";
  s.input.InjectMouse(PointerAction::Move, {500, 100});
  testing::Step(s.world);
  EXPECT_FALSE(s.ui.IsPointerOverUIObject());

  // Hidden canvases hide their elements.
  s.input.InjectMouse(PointerAction::Move, {500, 1850});
  // The pointer is back over Score, so the inactive canvas alone explains the miss.
  s.canvasObject.SetActive(false);
  testing::Step(s.world);
  EXPECT_FALSE(s.ui.IsPointerOverUIObject());
}

TEST(HitTestTest, WithoutInputNothingIsOver) {
  // Built by hand because UiScene would add the Input service.
  World world;
  UIInput& ui = world.AddService(std::make_unique<UIInput>());
  world.CreateObject("Canvas").AddComponent<Canvas>();
  testing::Step(world);
  EXPECT_FALSE(ui.IsPointerOverUIObject());
  EXPECT_TRUE(ui.RaycastAll({1, 1}).empty());
}

}  // namespace
}  // namespace wopple
