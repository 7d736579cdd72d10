#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "GameScene.h"
#include "platform/input/PadKeys.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIFocus.h"
#include "platform/window/Gamepads.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// A pad that SDL itself reports, through its virtual joystick: the same events a real pad's
// driver gives, hot-plugging included.
class VirtualPad {
 public:
  VirtualPad() {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
  }
  ~VirtualPad() { Unplug(); }
  bool plugged() const { return joystick_ != nullptr; }
  void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
  void Axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, a, value); }
  void Unplug() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(index_);
    joystick_ = nullptr;
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

class GamepadTest : public GameScene {
 protected:
  // The game with the pad service of a window; the pad is plugged in once the menu shows.
  void BootWithPad() {
    pad.reset();  // a game's pads go with its pad service
    Boot();
    pads = &world().AddService(std::make_unique<Gamepads>());
    ASSERT_TRUE(pads->available());
    ToMainMenu();
    pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->plugged());
    harness->Step(2);
    ASSERT_EQ(pads->count(), 1);
  }
  void TearDown() override {
    pad.reset();
    GameScene::TearDown();
  }
  // A press and release, each seen in a frame of its own.
  void Press(SDL_GameControllerButton b) {
    pad->Button(b, true);
    harness->Step(2);
    pad->Button(b, false);
    harness->Step(2);
  }
  UIFocus& Focus() { return *world().GetService<UIFocus>(); }
  std::string FocusedName() {
    const Selectable* s = Focus().focused();
    return s ? s->gameObject().name() : "";
  }

  Gamepads* pads = nullptr;
  std::unique_ptr<VirtualPad> pad;
};

TEST_F(GamepadTest, TheStickAndTheDpadSteerTheBallAsTheArrowKeysDo) {
  // Each way of holding left for half a second, then right for a quarter, from the same run.
  struct Case {
    const char* name;
    std::function<void(bool left, bool down)> hold;
  };
  const std::vector<Case> cases{
      {"arrow keys", [this](bool left, bool down) { harness->input().InjectKey(left ? Key::Left : Key::Right, down); }},
      {"d-pad", [this](bool left, bool down) {
         pad->Button(left ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT, down);
       }},
      {"left stick", [this](bool left, bool down) {
         pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, down ? (left ? -32768 : 26000) : 0);
       }},
  };
  std::vector<float> leftAt, rightAt;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootWithPad();
    Press(SDL_CONTROLLER_BUTTON_A);
    harness->StepSeconds(0.6);
    ASSERT_NE(Ball(), nullptr) << "A started the run";
    const float start = Ball()->transform().position().x;
    c.hold(true, true);
    harness->StepSeconds(0.5);
    c.hold(true, false);
    harness->Step(2);
    leftAt.push_back(Ball()->transform().position().x - start);
    c.hold(false, true);
    harness->StepSeconds(0.25);
    c.hold(false, false);
    harness->Step(2);
    rightAt.push_back(Ball()->transform().position().x - start);
  }
  EXPECT_LT(leftAt[0], -2.0f) << "the arrows steer the ball left";
  EXPECT_GT(rightAt[0] - leftAt[0], 2.0f) << "and back right";
  for (size_t i = 1; i < cases.size(); ++i) {
    // Without a window's event pump a pad's press reaches Input a frame later: one frame of
    // steering at full rate (about 0.3 units) is the only difference allowed.
    EXPECT_NEAR(leftAt[i], leftAt[0], 0.35f) << cases[i].name;
    EXPECT_NEAR(rightAt[i], rightAt[0], 0.35f) << cases[i].name;
  }
}

TEST_F(GamepadTest, BIsTheBackKeyAndStartIsP) {
  BootWithPad();
  Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(Shown("Canvas/QuitPanel")) << "the back key on the menu asks whether to quit";
  pad->Button(SDL_CONTROLLER_BUTTON_START, true);
  harness->Step(2);
  EXPECT_TRUE(harness->input().GetKey(Key::P));
  pad->Button(SDL_CONTROLLER_BUTTON_START, false);
  harness->Step(2);
  EXPECT_FALSE(harness->input().GetKey(Key::P));
}

TEST_F(GamepadTest, APadPulledOutLetsGoOfWhatItHeldAndANewOneIsTakenUp) {
  BootWithPad();
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  harness->Step(2);
  ASSERT_TRUE(harness->input().GetKey(Key::Left));
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  harness->Step(2);
  EXPECT_TRUE(harness->input().GetKey(Key::Left)) << "the d-pad still holds it";
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  harness->Step(2);
  pad->Unplug();
  harness->Step(2);
  EXPECT_EQ(pads->count(), 0);
  EXPECT_FALSE(harness->input().GetKey(Key::Left)) << "nothing stays held by a pad that is gone";

  pad = std::make_unique<VirtualPad>();
  harness->Step(2);
  EXPECT_EQ(pads->count(), 1);
  // The d-pad above showed the focus ring, where A would press the focused button: the mouse
  // hides it, and A is the tap again.
  harness->input().InjectPointer(PointerAction::Move, {10, 10});
  harness->Step(2);
  Press(SDL_CONTROLLER_BUTTON_A);
  harness->StepSeconds(0.6);
  EXPECT_NE(Ball(), nullptr) << "the pad plugged in later starts the run";
}

TEST_F(GamepadTest, TheDpadMovesAFocusRingOverTheMenusButtonsAndAPressesTheFocusedOne) {
  BootWithPad();
  EXPECT_FALSE(Focus().ringShown()) << "no ring until the pad navigates";
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_TRUE(Focus().ringShown());
  const std::string first = FocusedName();
  EXPECT_EQ(first, "BallsButton") << "the first press shows the focus without moving it";
  ASSERT_NE(harness->Find("Focus Ring"), nullptr);
  EXPECT_TRUE(harness->Find("Focus Ring")->activeInHierarchy());

  // Right along the menu's buttons until the settings button, each press to a new one.
  std::vector<std::string> visited{first};
  for (int i = 0; i < 6 && FocusedName() != "SettingsButton"; ++i) {
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_NE(FocusedName(), visited.back()) << "Right moved the focus";
    visited.push_back(FocusedName());
  }
  ASSERT_EQ(FocusedName(), "SettingsButton");
  Press(SDL_CONTROLLER_BUTTON_A);
  harness->Step(2);
  ASSERT_TRUE(Shown("Canvas/SettingsDialog")) << "A pressed the focused button";
  EXPECT_EQ(GameController::Instance(), nullptr) << "and started no run";

  // The dialog's backdrop covers the menu: only the dialog's controls can take the focus now.
  for (const UIFocus::Target& t : Focus().Targets(world()))
    EXPECT_NE(t.control->gameObject().transform().parent()->gameObject().name(), "Buttons") << t.control->gameObject().name();
  Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(FocusedName(), "Close") << "the focus went to the dialog's first control";
  Press(SDL_CONTROLLER_BUTTON_A);
  harness->StepSeconds(0.5);
  EXPECT_FALSE(Shown("Canvas/SettingsDialog"));

  // The mouse takes over: the ring goes.
  harness->input().InjectPointer(PointerAction::Move, {10, 10});
  harness->Step(2);
  EXPECT_FALSE(Focus().ringShown());
  EXPECT_FALSE(harness->Find("Focus Ring")->activeInHierarchy());
}

TEST_F(GamepadTest, DuringARunTheDpadSteersAndMovesNoFocus) {
  BootWithPad();
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_TRUE(Focus().ringShown());
  harness->input().InjectPointer(PointerAction::Move, {10, 10});
  harness->Step(2);
  Press(SDL_CONTROLLER_BUTTON_A);
  harness->StepSeconds(0.6);
  ASSERT_NE(Ball(), nullptr);
  for (auto b : {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}) {
    Press(b);
    EXPECT_FALSE(Focus().ringShown());
  }
}

}  // namespace
