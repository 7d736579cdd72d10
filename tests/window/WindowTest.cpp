// The window side: letterboxing, SDL events into input, and the frame loop with its screenshot.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "platform/audio/Audio.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/InterfaceDrawer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIInput.h"
#include "platform/window/EventPump.h"
#include "platform/window/Gamepads.h"
#include "platform/window/GameWindow.h"
#include "platform/window/Letterbox.h"
#include "platform/window/Presentation.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"

namespace wopple {
namespace {

// One window size with the rectangle the game should occupy in it, given as x, y, width and
// height.
struct FitCase {
  int w, h;
  ScreenRect expected;
};

// FitScreen leaves a window no wider than it is tall whole and cuts a 9:16 column out of a wider
// one. At 1920x1080 the column is 1080 * 9 / 16 = 607.5, rounded to 608, and starts at (1920 -
// 608) / 2 = 656. At 961x960 the left bar is 210.5, rounded down to 210.
TEST(Letterbox, PortraitFillsTheWindowLandscapeIsCentredAtFullHeight) {
  const std::vector<FitCase> cases = {
      {540, 960, {0, 0, 540, 960}},     // the default portrait window
      {1080, 2340, {0, 0, 1080, 2340}},  // a tall phone: the interface's scaler adapts
      {600, 600, {0, 0, 600, 600}},      // square counts as portrait
      {1920, 1080, {656, 0, 608, 1080}},  // landscape: 9:16 in the middle, bars either side
      {961, 960, {210, 0, 540, 960}},
      {0, 0, {0, 0, 1, 1}},  // a minimised window never gives an empty screen
  };
  for (const FitCase& c : cases) EXPECT_EQ(FitScreen(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

// Builds a press or release, as type says, at window coordinates, which SDL counts from the top
// left. The zeroed event leaves which at 0, so it does not pass for a touch-made copy.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Shares its name with the type behind Key::Left. Both work because the lookup of a name before ::
// ignores functions.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  return e;
}

TEST(EventPump, MouseDragIsTheFirstTouchInScreenPixelsFromTheBottomLeft) {
  GameWindow window("test", 540, 960, true);
  Input input;
  EventPump pump(window, &input);
  pump.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  // Handled events are read after Advance has begun a new input frame, so each step of the drag
  // gets an Advance of its own.
  input.Advance();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  // The y axis flips: 20 from the top of a 960-high window is 940 from the bottom.
  EXPECT_EQ(input.GetTouch(0).position, Vec2(10, 940));
  EXPECT_TRUE(input.GetMouseButtonDown(0));

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 30;
  move.motion.y = 60;
  // Motion events carry the buttons held as a mask, unlike the single button number of a press, so
  // a drag needs the left bit set here.
  move.motion.state = SDL_BUTTON_LMASK;
  pump.Handle(move);
  input.Advance();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(30, 900));

  pump.Handle(MouseButton(SDL_MOUSEBUTTONUP, 30, 60));
  input.Advance();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.GetMouseButtonUp(0));

  // SDL's mouse copies of touch-screen fingers are not a second pointer.
  SDL_Event copy = MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5);
  copy.button.which = SDL_TOUCH_MOUSEID;
  pump.Handle(copy);
  input.Advance();
  // By this second frame the finished drag must be gone as well, so a count of 0 rules out both it
  // and the copy.
  input.Advance();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(EventPump, KeysBackKeyFullscreenAndQuit) {
  GameWindow window("test", 540, 960, true);
  Input input;
  EventPump pump(window, &input);
  // All five presses are handled before a single Advance, so one frame has to report them
  // together.
  pump.Handle(Key(SDL_KEYDOWN, SDLK_LEFT));
  pump.Handle(Key(SDL_KEYDOWN, SDLK_d));
  pump.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  pump.Handle(Key(SDL_KEYDOWN, SDLK_p));
  pump.Handle(Key(SDL_KEYDOWN, SDLK_r));
  input.Advance();
  EXPECT_TRUE(input.GetKey(Key::Left));
  EXPECT_TRUE(input.GetKey(Key::D));
  EXPECT_TRUE(input.BackPressed());
  EXPECT_TRUE(input.GetKeyDown(Key::P)) << "the pause key";
  EXPECT_TRUE(input.GetKeyDown(Key::R)) << "the retry key";
  // No new key event comes in between, so a held key must carry over from frame to frame.
  input.Advance();
  EXPECT_TRUE(input.GetKey(Key::Left)) << "held until released";
  pump.Handle(Key(SDL_KEYUP, SDLK_LEFT));
  input.Advance();
  EXPECT_FALSE(input.GetKey(Key::Left));

  // Alt+Enter and F11 switch full screen and are not game keys.
  EXPECT_TRUE(pump.Handle(Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT)));
  EXPECT_TRUE(pump.Handle(Key(SDL_KEYDOWN, SDLK_F11)));
  input.Advance();
  EXPECT_FALSE(input.GetKeyDown(Key::Return));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(pump.Handle(quit));
}

// Losing the focus, being minimised or hidden is the focus-lost signal for one frame; other
// window events (a resize, the focus coming back) are not.
TEST(EventPump, LosingTheFocusOrBeingMinimisedOrHiddenIsSeenForOneFrame) {
  GameWindow window("test", 540, 960, true);
  Input input;
  EventPump pump(window, &input);
  struct Case {
    Uint8 event;
    bool lost;
  };
  // The cases share one Input, so the second Advance in each round also clears the signal before
  // the next case.
  for (const Case c : {Case{SDL_WINDOWEVENT_FOCUS_LOST, true}, Case{SDL_WINDOWEVENT_MINIMIZED, true},
                       Case{SDL_WINDOWEVENT_HIDDEN, true}, Case{SDL_WINDOWEVENT_FOCUS_GAINED, false},
                       Case{SDL_WINDOWEVENT_RESTORED, false}, Case{SDL_WINDOWEVENT_EXPOSED, false}}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = c.event;
    EXPECT_TRUE(pump.Handle(e));
    input.Advance();
    // The cast makes a failure print the event as a number, since a Uint8 would be streamed as a
    // character.
    EXPECT_EQ(input.FocusLost(), c.lost) << static_cast<int>(c.event);
    input.Advance();
    EXPECT_FALSE(input.FocusLost()) << "seen for one frame only";
  }
}

TEST(EventPump, AWindowsPumpHandsAPadsEventsToTheGamepadsAtOnce) {
  // SDL drops a pad's events while none of the program's windows has the keyboard focus, and
  // a hidden test window never has it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  GameWindow window("test", 540, 960, true);
  Input input;
  Gamepads pads;
  ASSERT_TRUE(pads.available());
  EventPump pump(window, &input, &pads);
  // Makes a software pad with no hats. A failed attach gives -1, for which SDL_JoystickOpen
  // returns null, so the ASSERT below covers both steps.
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr);
  // This pump must come before the button press: it is where the pads learn of the new device.
  EXPECT_TRUE(pump.Pump());
  EXPECT_EQ(pads.count(), 1) << "the pump's own events announce the pad";
  // This only sets the virtual pad's state; SDL turns it into a button event when the next Pump
  // updates the joysticks.
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  pump.Pump();
  input.Advance();
  EXPECT_TRUE(input.GetKeyDown(Key::Return)) << "in the frame the pump ran before, with no frame of delay";
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  pump.Pump();
  input.Advance();
  EXPECT_EQ(pads.count(), 0);
  // The test never sets the button back to 0, so unplugging alone has to release Return, the key
  // that A stands for.
  EXPECT_FALSE(input.GetKey(Key::Return)) << "the unplugged pad lets go of A";
}

TEST(Presentation, AddsItsServicesOnceAndKeepsThoseTheWorldHas) {
  World world;
  // Added before Open, so that Open finds an Input already there and has to adopt it.
  Input& own = world.AddService(std::make_unique<Input>());
  PresentationOptions o;
  o.offscreen = true;
  o.width = 300;
  o.height = 500;
  // Declared after the world, so it is destroyed first, while the world it was opened on still
  // exists.
  auto p = Presentation::Open(world, o);
  EXPECT_EQ(world.GetService<Input>(), &own);
  ASSERT_NE(world.GetService<Renderer>(), nullptr);
  EXPECT_NE(world.GetService<UIInput>(), nullptr);
  EXPECT_NE(world.GetService<Audio>(), nullptr);
  EXPECT_EQ(own.screenSize(), Vec2(300, 500)) << "the interface lays out against the real screen";
  EXPECT_EQ(world.GetService<Renderer>()->screenSize(), Vec2(300, 500));
  EXPECT_TRUE(p->RunFrame());
  const RgbImage shot = p->CaptureScreen();
  EXPECT_EQ(shot.width, 300);
  EXPECT_EQ(shot.height, 500);

  // A quit request ends the loop.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Goes through SDL's real queue, so the next RunFrame has to poll it and pass the stop on as
  // false.
  SDL_PushEvent(&quit);
  EXPECT_FALSE(p->RunFrame());
}

TEST(Presentation, TheScreenStaysAwakeWhileTheGameAsksForIt) {
  testing::Harness game;
  PresentationOptions o;
  o.offscreen = true;
  auto p = Presentation::Open(game.world(), o);
  auto* app = game.world().GetService<Application>();
  ASSERT_TRUE(p->RunFrame());
  EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "never sleeping is the start value";
  app->SetSleepTimeout(Application::kSystemSetting);
  // Each change of the setting is followed by a frame before SDL is asked, as the frame is what
  // must carry it over.
  ASSERT_TRUE(p->RunFrame());
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  app->SetSleepTimeout(Application::kNeverSleep);
  ASSERT_TRUE(p->RunFrame());
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST(Presentation, ScreenshotAtAGameTimeWritesTheDemoAndStops) {
  testing::TempDir dir;
  testing::Harness demo;
  World& world = demo.world();
  PresentationOptions o;
  o.offscreen = true;
  o.screenshotFile = (dir / "demo.png").string();
  o.screenshotAt = 0.5;
  auto p = Presentation::Open(world, o);
  ASSERT_TRUE(demo.runtime().LoadScene("Demo"));
  int frames = 0;
  while (p->RunFrame()) ++frames;
  EXPECT_TRUE(p->screenshotWritten()) << p->screenshotError();
  EXPECT_EQ(frames, 29) << "offscreen frames are 1/60 s: the 30th reaches 0.5 s";
  EXPECT_GE(world.time().time, 0.5);
  EXPECT_GT(std::filesystem::file_size(dir / "demo.png"), 1000u);

  // An unwritable screenshot stops too, and says why.
  World other;
  // The folder "missing" is never created, so opening the file for writing fails.
  o.screenshotFile = (dir / "missing" / "demo.png").string();
  // Time 0 is already reached in the first frame, so the very first RunFrame has to stop.
  o.screenshotAt = 0;
  auto q = Presentation::Open(other, o);
  EXPECT_FALSE(q->RunFrame());
  EXPECT_FALSE(q->screenshotWritten());
  EXPECT_NE(q->screenshotError().find("cannot write"), std::string::npos);
}

TEST(Presentation, TheWorldOutlivingThePresentationDrawsNothingAndCapturesNothing) {
  testing::Harness demo;
  World& world = demo.world();
  PresentationOptions o;
  o.offscreen = true;
  ASSERT_TRUE(demo.runtime().LoadScene("Demo"));
  {
    // The presentation ends with this block, while the renderer it added stays behind in the world
    // as a service.
    auto p = Presentation::Open(world, o);
    p->RunFrame();
  }
  world.Frame(1.0 / 60);  // no GL context any more: the renderer stands down instead of crashing
  EXPECT_TRUE(ScreenCapture::Of(world)->Capture().empty());
}

// What a minimised window's frames do: the world goes on, nothing is drawn, and the texts
// rasterised for the screen are still there when it shows again.
TEST(Presentation, ARendererThatDoesNotDrawLeavesTheScreenAloneAndKeepsItsTexts) {
  testing::Harness demo;
  World& world = demo.world();
  PresentationOptions o;
  o.offscreen = true;
  auto p = Presentation::Open(world, o);
  ASSERT_TRUE(demo.runtime().LoadScene("Demo"));
  ASSERT_TRUE(p->RunFrame());
  Renderer& renderer = *world.GetService<Renderer>();
  const uint64_t rasterised = renderer.interface().glyphRasterisations();
  const size_t entries = renderer.interface().atlas().size();
  // With a count of zero the comparison at the end would hold without proving that any text was
  // kept.
  ASSERT_GT(rasterised, 0u);

  renderer.SetDrawing(false);
  // Magenta serves as a marker: a draw over the centre would change the pixel read below.
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Steps the world directly for 200 / 60, about 3.3 s, because RunFrame would turn drawing on
  // again.
  for (int i = 0; i < 200; ++i) world.Frame(1.0 / 60);  // longer than an unused text is kept
  const RgbImage shot = p->CaptureScreen();
  const uint8_t* centre = shot.At(shot.width / 2, shot.height / 2);
  EXPECT_EQ(centre[0], 255);
  EXPECT_EQ(centre[1], 0);
  EXPECT_EQ(centre[2], 255) << "nothing was drawn over the cleared screen";
  EXPECT_EQ(renderer.interface().atlas().size(), entries);

  ASSERT_TRUE(p->RunFrame());  // shown again
  // The test never calls SetDrawing(true); RunFrame itself restores drawing for a window that
  // shows.
  EXPECT_TRUE(renderer.drawing());
  // An equal count means the first frame drawn after the pause found its glyphs still in the
  // atlas.
  EXPECT_EQ(renderer.interface().glyphRasterisations(), rasterised) << "no glyph had to be made again";
}

}  // namespace
}  // namespace wopple
