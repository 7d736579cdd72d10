/*
 * Plays mouse and touch input against a button and a toggle in a small interface scene. Input is
 * injected first and takes effect when the world is stepped; the controls then report through
 * their callbacks, which the fixture collects in a click counter and a list of toggle values. The
 * tests compare these records with the controls' state.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace wopple {
namespace {

using testing::At;
using testing::UiScene;

class ControlsTest : public ::testing::Test {
 protected:
  // The button covers x 100 to 400 and y 100 to 200, and the toggle x 100 to 200 and y 500 to 600.
  // Child positions count from the parent's corner, so the caption begins at (110, 110) and the
  // check mark covers the whole toggle.
  ControlsTest() {
    GameObject& o = s.Add("Play", At({100, 100}, {300, 100}));
    o.AddComponent<Image>();
    button = &o.AddComponent<Button>();
    button->onClick = [this] { ++clicks; };
    s.Add("Caption", At({10, 10}, {100, 50}), &o).AddComponent<Text>().SetText("Play");

    GameObject& t = s.Add("Sound", At({100, 500}, {100, 100}));
    t.AddComponent<Image>();
    check = &s.Add("Check", At({0, 0}, {100, 100}), &t).AddComponent<Image>();
    toggle = &t.AddComponent<Toggle>();
    toggle->graphic = check;
    toggle->onValueChanged = [this](bool on) { changes.push_back(on); };
  }
  // The world in here owns the controls that the pointers below refer to, so they are valid only
  // as long as it keeps those objects.
  UiScene s;
  Button* button = nullptr;
  Toggle* toggle = nullptr;
  Image* check = nullptr;
  int clicks = 0;
  std::vector<bool> changes;
};

TEST_F(ControlsTest, PressAndReleaseOverTheSameButtonClicks) {
  struct Case {
    const char* what;
    Vec2 press, release;
    int clicks;
  };
  const std::vector<Case> cases{
      {"on the button", {150, 150}, {150, 150}, 1},
      {"on its caption, which belongs to it", {115, 115}, {300, 150}, 1},
      {"released off the button", {150, 150}, {150, 400}, 0},
      {"pressed off the button", {150, 400}, {150, 150}, 0},
      {"on nothing", {900, 900}, {900, 900}, 0},
  };
  for (const Case& c : cases) {
    // All rows share one fixture, so the count has to start from zero for each.
    clicks = 0;
    s.Click(c.press, c.release);
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST_F(ControlsTest, AFingerTapClicksLikeTheMouse) {
  // Both phases are injected before a frame runs, so a tap too short to span two frames must still
  // give exactly one click.
  s.input.InjectTouch(TouchPhase::Began, {150, 150}, 3);
  s.input.InjectTouch(TouchPhase::Ended, {150, 150}, 3);
  testing::Step(s.world, 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ClickArrivesBeforeTheFramesUpdateAndOnlyWhenInteractable) {
  s.input.InjectMouse(PointerAction::Down, {150, 150});
  testing::Step(s.world);
  s.input.InjectMouse(PointerAction::Up, {150, 150});
  EXPECT_EQ(clicks, 0) << "nothing until the frame gathers the release";
  testing::Step(s.world);
  EXPECT_EQ(clicks, 1);

  button->interactable = false;
  s.Click({150, 150});
  EXPECT_EQ(clicks, 1);
  // Restored so that the next click is refused because the component is disabled, and not because
  // of this flag.
  button->interactable = true;
  button->SetEnabled(false);
  s.Click({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AButtonMayHideItsOwnPanelWhenClicked) {
  // The handler switches off the button's own object while its click is still being delivered, so
  // the code that calls it must cope with the button going inactive.
  button->onClick = [this] {
    ++clicks;
    button->gameObject().SetActive(false);
  };
  s.Click({150, 150});
  EXPECT_EQ(clicks, 1);
  s.Click({150, 150});
  EXPECT_EQ(clicks, 1) << "hidden, it takes no more clicks";
}

TEST_F(ControlsTest, ToggleNotifiesOnlyThePlayersChange) {
  EXPECT_TRUE(toggle->isOn());
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled()) << "the check mark shows the state";
  // Sets the value it already has, to show that a repeated value does not notify either.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(changes.empty()) << "code never notifies";

  s.Click({150, 550});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled());
  s.Click({150, 550});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->enabled());
  // The callback receives the new value, so two clicks on a toggle that is on give false and then
  // true.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));

  toggle->interactable = false;
  s.Click({150, 550});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ControlsTest, TapsOutsideEveryControlAreTellable) {
  // The main menu starts a run on a press that is over no interface element.
  int runs = 0;
  // The question is asked between press and release, after the step that gathers the press, since
  // GetMouseButtonDown holds only for that frame.
  auto tap = [&](Vec2 at) {
    s.input.InjectMouse(PointerAction::Down, at);
    testing::Step(s.world);
    if (s.input.GetMouseButtonDown(0) && !s.ui.IsPointerOverUIObject()) ++runs;
    s.input.InjectMouse(PointerAction::Up, at);
    testing::Step(s.world);
  };
  tap({150, 150});
  tap({150, 550});
  EXPECT_EQ(runs, 0);
  // This point lies clear of both controls, while the two taps above land on the button and on the
  // toggle.
  tap({800, 1500});
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace wopple
