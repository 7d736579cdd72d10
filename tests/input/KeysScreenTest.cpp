/*
 * Checks how injected key events turn into key state frame by frame, how a behaviour reads that
 * state, how key names are looked up and how screen points are converted. The tests inject events,
 * let a frame gather them and then read. Those with a World step it, and the input service
 * advances along with it; those with a bare Input that need a frame call Advance themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "testing/Frames.h"

namespace wopple {
namespace {

TEST(KeysTest, HeldAndPressedThisFrame) {
  World world;
  Input& input = world.AddService(std::make_unique<Input>());
  input.InjectKey(Key::Left, true);
  input.InjectKey(Key::D, true);
  testing::Step(world);
  EXPECT_TRUE(input.GetKeyDown(Key::Left));
  EXPECT_TRUE(input.GetKey(Key::Left));
  EXPECT_TRUE(input.GetKey(Key::D));
  EXPECT_FALSE(input.GetKey(Key::Right));

  input.InjectKey(Key::Left, true);  // a key repeat is no new press
  testing::Step(world);
  EXPECT_FALSE(input.GetKeyDown(Key::Left));
  EXPECT_TRUE(input.GetKey(Key::Left));

  input.InjectKey(Key::Left, false);
  testing::Step(world);
  EXPECT_FALSE(input.GetKey(Key::Left));
  EXPECT_TRUE(input.GetKeyUp(Key::Left));
  EXPECT_TRUE(input.GetKey(Key::D));
  testing::Step(world);
  EXPECT_FALSE(input.GetKeyUp(Key::Left));
}

// Steering as a behaviour does it: held keys and the first touch, read in Update.
class Steer : public Behaviour {
 public:
  // Right minus left gives -1, 0 or 1, with opposite keys cancelling out. A moving first touch
  // shifts that by 10, so one number tells which kind of input was seen.
  void Update() override {
    const Input& in = *world().GetService<Input>();
    int dir = (in.GetKey(Key::Right) || in.GetKey(Key::D) ? 1 : 0) - (in.GetKey(Key::Left) || in.GetKey(Key::A) ? 1 : 0);
    if (in.touchCount() > 0 && in.GetTouch(0).phase == TouchPhase::Moved) dir += in.GetTouch(0).deltaPosition.x > 0 ? 10 : -10;
    seen.push_back(dir);
  }
  std::vector<int> seen;
};

TEST(KeysTest, BehavioursReadTheFramesStateInUpdate) {
  World world;
  Input& input = world.AddService(std::make_unique<Input>());
  Steer& steer = world.CreateObject("Ball").AddComponent<Steer>();
  input.InjectKey(Key::A, true);
  testing::Step(world, 2);
  input.InjectKey(Key::A, false);
  input.InjectKey(Key::Right, true);
  testing::Step(world);
  input.InjectKey(Key::Right, false);
  input.InjectMouse(PointerAction::Down, {100, 100});
  testing::Step(world);
  input.InjectMouse(PointerAction::Move, {140, 100});
  testing::Step(world);
  input.InjectMouse(PointerAction::Move, {90, 100});
  testing::Step(world);
  // The leading -1 shows that input is gathered before Update runs in the same step. The mouse
  // press gives 0 because its touch is Began, not Moved. The moves from x 100 to 140 and on to 90
  // have deltas of 40 and -50, hence 10 and -10.
  EXPECT_EQ(steer.seen, (std::vector<int>{-1, -1, 1, 0, 10, -10}));
}

TEST(KeysTest, BackIsOneFrameOfEscape) {
  World world;
  Input& input = world.AddService(std::make_unique<Input>());
  // No release is injected: back ends by itself after one frame and leaves no Escape key held.
  input.InjectBack();
  testing::Step(world);
  EXPECT_TRUE(input.BackPressed());
  testing::Step(world);
  EXPECT_FALSE(input.BackPressed());
  EXPECT_FALSE(input.GetKey(Key::Escape));

  input.InjectKey(Key::Escape, true);
  testing::Step(world);
  EXPECT_TRUE(input.BackPressed());
}

TEST(KeysTest, PressReleasePressInOneFrameIsNeverLost) {
  Input input;
  input.InjectKey(Key::A, true);
  input.InjectKey(Key::A, false);
  input.InjectKey(Key::A, true);
  // One Advance takes one change of a key and keeps the rest waiting, so the three events spread
  // over three frames as down, up and down. Merged into one frame, the release would go unseen.
  input.Advance();
  EXPECT_TRUE(input.GetKeyDown(Key::A));
  input.Advance();
  EXPECT_TRUE(input.GetKeyUp(Key::A));
  EXPECT_FALSE(input.GetKey(Key::A));
  input.Advance();
  EXPECT_TRUE(input.GetKeyDown(Key::A));
  EXPECT_TRUE(input.GetKey(Key::A));
}

// A key counts as held while at least one source holds it; down fires for the first source to
// press and up for the last one to let go.
TEST(KeysTest, AKeyHeldByTheKeyboardAndAPadIsDownUntilBothLetGo) {
  Input input;
  constexpr int kKeyboard = 0, kPad = 1;
  input.InjectKey(Key::Left, true, kKeyboard);
  input.Advance();
  input.InjectKey(Key::Left, true, kPad);
  input.Advance();
  EXPECT_FALSE(input.GetKeyDown(Key::Left)) << "the pad's press is no new press";
  input.InjectKey(Key::Left, false, kPad);
  input.Advance();
  EXPECT_TRUE(input.GetKey(Key::Left)) << "the keyboard still holds it";
  EXPECT_FALSE(input.GetKeyUp(Key::Left));
  input.InjectKey(Key::Left, false, kKeyboard);
  input.Advance();
  EXPECT_TRUE(input.GetKeyUp(Key::Left));
  EXPECT_FALSE(input.GetKey(Key::Left));
  input.InjectKey(Key::Left, false, kPad);  // a release of nothing
  input.InjectKey(Key::Right, true, 7);     // no such source
  input.Advance();
  EXPECT_FALSE(input.GetKeyUp(Key::Left));
  EXPECT_FALSE(input.GetKey(Key::Right));
}

TEST(KeysTest, NamesAsSdlSpellsThem) {
  struct Case {
    const char* name;
    std::optional<Key> key;
  };
  for (const Case& c : std::vector<Case>{{"Left", Key::Left},
                                         {"right", Key::Right},
                                         {"A", Key::A},
                                         {"d", Key::D},
                                         {"Escape", Key::Escape},
                                         {"Space", Key::Space},
                                         {"Return", Key::Return},
                                         {"F13", std::nullopt},
                                         {"", std::nullopt},
                                         {"Lef", std::nullopt}})
    EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
}

TEST(ScreenTest, ViewportIsZeroToOneFromTheBottomLeft) {
  Input input;
  input.SetScreenSize(1080, 1920);
  EXPECT_EQ(input.ScreenToViewport({0, 0}), Vec2(0, 0));
  // Dividing by the size gives 540 / 1080 = 0.5 and 1920 / 1920 = 1. The next check flips y for a
  // point counted from the top: 1920 - 20 = 1900.
  EXPECT_EQ(input.ScreenToViewport({540, 1920}), Vec2(0.5f, 1));
  EXPECT_EQ(input.ScreenFromTopLeft({10, 20}), Vec2(10, 1900));
  // A zero width rejects the whole call, so the height of 100 is not taken either.
  input.SetScreenSize(0, 100);  // refused
  EXPECT_EQ(input.screenSize(), Vec2(1080, 1920));
  EXPECT_EQ(input.screenWidth(), 1080);
  EXPECT_EQ(input.screenHeight(), 1920);
}

}  // namespace
}  // namespace wopple
