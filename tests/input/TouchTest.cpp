/*
 * Checks how injected finger and mouse events become touches, a pointer position and button state,
 * one frame at a time. Frame steps the World, which gathers the waiting events, and the tests then
 * read the result from the Input service. A touch stays listed for the frame of its last phase,
 * Ended or Canceled, and is gone in the next. The left button shows up as a touch and the first
 * finger as the left button, so code may read either form.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "testing/Frames.h"

namespace wopple {
namespace {

class TouchTest : public ::testing::Test {
 protected:
  // AddService needs a built World, and members are initialised in declaration order, so world has
  // to stay declared above input.
  TouchTest() : input(world.AddService(std::make_unique<Input>())) {}
  void Frame() { testing::Step(world); }
  World world;
  Input& input;
};

TEST_F(TouchTest, PhasesFollowTheFingerOverFrames) {
  input.InjectTouch(TouchPhase::Began, {100, 200});
  EXPECT_EQ(input.touchCount(), 0) << "nothing shows before the frame gathers it";
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(100, 200));

  Frame();  // held still
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0));

  // The delta runs from the position of the previous frame, not from the previous event: 130 - 100
  // = 30 and 190 - 200 = -10.
  input.InjectTouch(TouchPhase::Moved, {110, 200});
  input.InjectTouch(TouchPhase::Moved, {130, 190});
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(130, 190));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(30, -10)) << "moves within one frame add up";

  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0));

  input.InjectTouch(TouchPhase::Ended, {130, 190});
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchTest, ATapWithinOneFrameIsSeenBeganThenEnded) {
  input.InjectTouch(TouchPhase::Began, {5, 5});
  // Both events arrive before the frame, but a touch shows one phase per frame, so Ended waits for
  // the next one. Merged, a reader would miss the press.
  input.InjectTouch(TouchPhase::Ended, {5, 5});
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchTest, FingersKeepTheOrderTheyWentDown) {
  input.InjectTouch(TouchPhase::Began, {1, 1}, 7);
  input.InjectTouch(TouchPhase::Began, {2, 2}, 3);
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 7);
  EXPECT_EQ(input.GetTouch(1).fingerId, 3);
  input.InjectTouch(TouchPhase::Canceled, {1, 1}, 7);
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
  // With finger 7 gone, finger 3 moves up to index 0. An index therefore does not name the same
  // finger from frame to frame; fingerId does.
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
}

TEST_F(TouchTest, BadTouchInputIsDroppedWithoutHarm) {
  input.InjectTouch(TouchPhase::Moved, {1, 1}, 9);  // a finger never seen going down
  input.InjectTouch(TouchPhase::Ended, {1, 1}, 9);
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
  // An index outside the list, too large or negative, gives a touch in phase Canceled, so a caller
  // that skips touchCount sees no active finger.
  const Touch none = input.GetTouch(3);
  EXPECT_EQ(none.phase, TouchPhase::Canceled);
  EXPECT_EQ(input.GetTouch(-1).phase, TouchPhase::Canceled);
}

TEST_F(TouchTest, LeftMouseDragIsTheFirstTouch) {
  input.InjectMouse(PointerAction::Move, {10, 10});  // hovering: no touch
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.mousePosition(), Vec2(10, 10));

  input.InjectMouse(PointerAction::Down, {20, 30});
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));

  input.InjectMouse(PointerAction::Move, {50, 30});
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(30, 0));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), Vec2(50, 30));

  input.InjectMouse(PointerAction::Up, {50, 30});
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));

  input.InjectMouse(PointerAction::Down, {5, 5}, 1);  // the right button is no finger
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_TRUE(input.GetMouseButtonDown(1));
}

TEST_F(TouchTest, TheFirstFingerIsThePrimaryPointer) {
  // Id 4 becomes the pointer because it went down first, not because of its number.
  input.InjectTouch(TouchPhase::Began, {100, 100}, 4);
  Frame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), Vec2(100, 100));

  input.InjectTouch(TouchPhase::Began, {500, 500}, 5);  // a second finger is no pointer
  input.InjectTouch(TouchPhase::Moved, {120, 90}, 4);
  Frame();
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), Vec2(120, 90));

  input.InjectTouch(TouchPhase::Ended, {120, 90}, 4);
  Frame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  // Finger 5 is still down when finger 4 ends, yet its move to 510, 500 leaves the pointer at 120,
  // 90, where finger 4 let go. A pointer that passed on would jump across the screen and could
  // look like a new press.
  input.InjectTouch(TouchPhase::Moved, {510, 500}, 5);
  input.InjectTouch(TouchPhase::Ended, {510, 500}, 5);
  Frame();
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonDown(0)) << "the pointer does not pass to the finger left behind";
  EXPECT_EQ(input.mousePosition(), Vec2(120, 90));

  // A mouse drag is a touch already: it does not press the pointer twice.
  input.InjectMouse(PointerAction::Down, {1, 1});
  Frame();
  input.InjectMouse(PointerAction::Up, {1, 1});
  Frame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
}

// The button and its touch are spread over the frames together: both show the press in the first
// and the release in the second, so code reading either one sees the same click.
TEST_F(TouchTest, AQuickClickIsDownOneFrameAndUpTheNext) {
  input.InjectMouse(PointerAction::Down, {20, 30});
  input.InjectMouse(PointerAction::Up, {20, 30});
  Frame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  Frame();
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
}  // namespace wopple
