#include "platform/window/Presentation.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "platform/audio/Audio.h"
#include "platform/capture/ReadScreen.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIFocus.h"
#include "platform/ui/UIInput.h"
#include "platform/window/EventPump.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Gamepads.h"
#include "platform/window/WindowState.h"
#include "platform/window/GameWindow.h"

namespace wopple {

namespace {

constexpr double kOffscreenFrame = 1.0 / 60.0;
constexpr int kUnknownRefreshRate = 60;

double DisplayRate(const GameWindow& window) {
  const int hz = window.RefreshRate();
  return hz > 0 ? hz : kUnknownRefreshRate;
}

// Frames a second the loop is held to: a window at the asked cap, else at the display's rate
// when the display gives no vsync; offscreen only when a rate is asked for.
// The remembered place of a window, if any and if it makes sense; a broken file is reported.
std::optional<WindowState> Remembered(const PresentationOptions& o) {
  if (o.offscreen || o.stateFile.empty()) return std::nullopt;
  std::string why;
  auto state = ReadWindowState(o.stateFile, why);
  if (!why.empty()) spdlog::warn("the remembered window place is ignored: {}", why);
  if (state && o.sizeGiven) state->width = o.width, state->height = o.height;
  return state;
}

double PacedRate(const GameWindow& window, double asked) {
  if (asked > 0 || window.offscreen()) return asked;
  return window.vsync() ? 0 : DisplayRate(window);
}

}  // namespace

struct Presentation::Impl {
  World& world;
  PresentationOptions options;
  GameWindow window;
  Input* input = nullptr;
  Renderer* renderer = nullptr;
  // Our own sound service, opened once the first frame is shown (nothing sounds before it).
  Audio* audioToOpen = nullptr;
  EventPump pump;
  FramePacer pacer;
  // A window nobody sees draws nothing, and vsync does not hold it back then: it keeps to the
  // display's rate (or the asked one) by sleeping.
  FramePacer unseenPacer;
  bool seen = true;
  // Shared with the capture service, which outlives us in the world: zero once the window is gone.
  std::shared_ptr<Vec4> screen = std::make_shared<Vec4>(0);
  uint64_t lastTicks = 0;

  Impl(World& w, const PresentationOptions& o, const std::optional<WindowState>& at)
      : world(w),
        options(o),
        window(o.title, o.width, o.height, o.offscreen, at, o.fullscreen || (at && at->fullscreen)),
        pump(window, nullptr),
        pacer(PacedRate(window, o.fps)),
        unseenPacer(o.fps > 0 ? o.fps : DisplayRate(window)) {
    if (pacer.paces())
      spdlog::info("frames paced to {:g} a second ({})", pacer.framesPerSecond(),
                   o.fps > 0 ? "as asked" : "the display offers no vsync");
  }
  // Offscreen frames advance a fixed time: 1/60 s, or one frame of the asked rate.
  double OffscreenFrame() const { return options.fps > 0 ? 1.0 / options.fps : kOffscreenFrame; }

  void UpdateScreen() {
    const ScreenRect s = window.Screen();
    *screen = Vec4(s.x, s.y, s.width, s.height);
    renderer->SetScreen(s.x, s.y, s.width, s.height);
    if (input && (input->screenWidth() != s.width || input->screenHeight() != s.height))
      input->SetScreenSize(s.width, s.height);
  }
};

std::unique_ptr<Presentation> Presentation::Open(World& world, const PresentationOptions& options) {
  auto impl = std::make_unique<Impl>(world, options, Remembered(options));
  Renderer* renderer = nullptr;
  try {
    renderer = &world.AddService(std::make_unique<Renderer>());
  } catch (const std::exception& e) {
    throw PresentationError(std::string("cannot draw: ") + e.what());
  }
  try {
    // Services run in the order they were added: Input before the interface's pointer handling.
    Input* input = world.GetService<Input>();
    if (!input) input = &world.AddService(std::make_unique<Input>());
    if (!world.GetService<UIInput>()) world.AddService(std::make_unique<UIInput>());
    if (!world.GetService<UIFocus>()) world.AddService(std::make_unique<UIFocus>());
    if (!world.GetService<Audio>()) impl->audioToOpen = &world.AddService(std::make_unique<Audio>(/*openNow=*/false));
    // Pads play a window; offscreen pictures and runs stay the same whatever is plugged in.
    if (!options.offscreen && !world.GetService<Gamepads>()) world.AddService(std::make_unique<Gamepads>());
    std::weak_ptr<Vec4> screen = impl->screen;
    world.AddService(std::make_unique<ScreenCapture>([screen] {
      auto s = screen.lock();
      return s ? *s : Vec4(0);
    }));
    impl->input = input;
  } catch (const std::exception& e) {
    renderer->ReleaseGl();  // the context goes with `impl`; the renderer stays in the world
    throw PresentationError(std::string("cannot start the presentation: ") + e.what());
  }
  impl->renderer = renderer;
  impl->pump = EventPump(impl->window, impl->input, world.GetService<Gamepads>());
  impl->UpdateScreen();
  impl->lastTicks = SDL_GetPerformanceCounter();
  return std::unique_ptr<Presentation>(new Presentation(std::move(impl)));
}

Presentation::Presentation(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Presentation::~Presentation() {
  // The world keeps its services after the window closes: the renderer lets go of its GL objects
  // now, while the context still exists, and draws nothing from then on.
  impl_->renderer->ReleaseGl();
  *impl_->screen = Vec4(0);
  const PresentationOptions& o = impl_->options;
  if (o.offscreen || o.stateFile.empty()) return;
  std::string why;
  if (!WriteWindowState(o.stateFile, impl_->window.State(), why)) spdlog::warn("the window place is not remembered: {}", why);
}

bool Presentation::RunFrame(std::optional<double> seconds) {
  Impl& p = *impl_;
  const bool running = p.pump.Pump();
  if (!running) return false;
  const uint64_t now = SDL_GetPerformanceCounter();
  const double elapsed = static_cast<double>(now - p.lastTicks) / static_cast<double>(SDL_GetPerformanceFrequency());
  p.lastTicks = now;
  p.UpdateScreen();
  p.seen = p.window.offscreen() || p.window.Visible();
  p.renderer->SetDrawing(p.seen);
  if (p.seen) p.window.ClearBars();
  p.world.Frame(seconds ? *seconds : p.window.offscreen() ? p.OffscreenFrame() : elapsed);
  // The pointer is no use while the game is steered: the cursor shows again on the panels.
  if (p.input) p.window.ShowCursor(!p.input->SteeringClaimed());
  if (const auto* app = p.world.GetService<Application>())
    p.window.KeepAwake(app->sleepTimeout() == Application::kNeverSleep);
  if (!p.options.screenshotFile.empty() && p.world.time().time + 1e-9 >= p.options.screenshotAt) {
    // Read back now, written off the frame; screenshotWritten() and screenshotError() wait for it.
    screenshot_ = ScreenCapture::Of(p.world)->SavePng(p.options.screenshotFile);
    screenshotAt_ = p.world.time().time;
    return false;
  }
  if (p.seen) p.window.Present();
  if (p.audioToOpen) {
    p.audioToOpen->Open();
    p.audioToOpen = nullptr;
  }
  return true;
}

void Presentation::WaitForNextFrame() {
  Impl& p = *impl_;
  if (p.pacer.paces()) p.pacer.Wait();
  else if (!p.seen) p.unseenPacer.Wait();
}

void Presentation::SettleScreenshot() const {
  if (!screenshot_) return;
  screenshot_->Wait();
  if (screenshot_->written()) {
    screenshotWritten_ = true;
    spdlog::info("screenshot written to {} at {:.2f} s of game time", impl_->options.screenshotFile, screenshotAt_);
  } else {
    screenshotError_ = screenshot_->error();
    spdlog::error("screenshot failed: {}", screenshotError_);
  }
  screenshot_.reset();
}

RgbImage Presentation::CaptureScreen() {
  const Vec4 s = *impl_->screen;
  return ReadScreen(static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(s.z), static_cast<int>(s.w));
}

}  // namespace wopple
