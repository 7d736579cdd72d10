#include "platform/window/GameWindow.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include "platform/window/DriverPin.h"
#include "platform/window/Presentation.h"

namespace wopple {

namespace {

[[noreturn]] void Fail(const std::string& what) {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw PresentationError(what);
}

}  // namespace

namespace {

std::vector<ScreenRect> Displays() {
  std::vector<ScreenRect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
  }
  return displays;
}

}  // namespace

GameWindow::GameWindow(const std::string& title, int width, int height, bool offscreen,
                       const std::optional<WindowState>& at, bool fullscreen)
    : offscreen_(offscreen) {
  if (width <= 0 || height <= 0) throw PresentationError("the window size must be positive");
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw PresentationError(std::string("cannot open a window (") + SDL_GetError() +
                            "); is there a display? --offscreen or --headless run without one");
  // With no display SDL falls back to its invisible drivers by itself: a player asking for a
  // window would then get a game nobody sees. Only an explicit SDL_VIDEODRIVER may choose them.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (!offscreen && (driver == "offscreen" || driver == "dummy") && !(asked && *asked))
    Fail("there is no display to open a window on; --offscreen draws without one, --headless runs without drawing");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  if (offscreen) flags |= SDL_WINDOW_HIDDEN;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (at && !offscreen) {
    if (OnADisplay(*at, Displays())) {
      x = at->x, y = at->y, width = at->width, height = at->height;
    } else {
      spdlog::warn("the remembered window place {}x{} at ({}, {}) is off every display; the window opens centred",
                   at->width, at->height, at->x, at->y);
    }
  }
  windowed_ = {x, y, width, height, false};
  if (x == SDL_WINDOWPOS_CENTERED) {
    // Where a centred window goes, should it open full screen and be left so at the end.
    const auto displays = Displays();
    const ScreenRect d = displays.empty() ? ScreenRect{0, 0, width, height} : displays.front();
    windowed_.x = d.x + (d.width - width) / 2;
    windowed_.y = d.y + (d.height - height) / 2;
  }
  fullscreen_ = fullscreen && !offscreen;
  if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
  if (!window_) Fail(std::string("cannot open a window: ") + SDL_GetError());
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    Fail("this machine offers no OpenGL 3.3 (" + why + ")");
  }
  if (epoxy_gl_version() < 33) {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    Fail("this machine offers OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
         std::to_string(epoxy_gl_version() % 10) + "; the game needs 3.3");
  }
  PinGlDriver();
  // Vsync paces a window where the driver offers it; offscreen frames go as fast as they are drawn.
  vsync_ = !offscreen && SDL_GL_SetSwapInterval(1) == 0;
  if (offscreen) SDL_GL_SetSwapInterval(0);
  SDL_DisableScreenSaver();  // the game never lets the screen sleep while it runs
  int dw = 0, dh = 0;
  DrawableSize(dw, dh);
  spdlog::info("{} {}x{} ({}x{} pixels, {} video), {} on {}", offscreen ? "offscreen surface" : "window", width,
               height, dw, dh, driver,
               reinterpret_cast<const char*>(glGetString(GL_VERSION)),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

GameWindow::~GameWindow() {
  SDL_EnableScreenSaver();
  if (lastFrame_) glDeleteSync(lastFrame_);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::KeepAwake(bool awake) {
  if (awake == awake_) return;
  awake_ = awake;
  if (awake) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

WindowState GameWindow::State() const {
  WindowState s = windowed_;
  if (!fullscreen_) {
    SDL_GetWindowPosition(window_, &s.x, &s.y);
    SDL_GetWindowSize(window_, &s.width, &s.height);
    // The position is the inside's; a window is placed by its frame (a window manager's title
    // bar), so without this it would creep down by a title bar at every start.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) s.x -= left, s.y -= top;
  }
  s.fullscreen = fullscreen_;
  return s;
}

void GameWindow::ShowCursor(bool shown) {
  if (offscreen_ || shown == cursor_) return;
  cursor_ = shown;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void GameWindow::ToggleFullscreen() {
  if (offscreen_) return;
  if (!fullscreen_) windowed_ = State();
  fullscreen_ = !fullscreen_;
  if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    spdlog::warn("cannot switch full screen: {}", SDL_GetError());
    fullscreen_ = !fullscreen_;
  }
}

bool GameWindow::Visible() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

int GameWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void GameWindow::DrawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }
void GameWindow::WindowSize(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }

ScreenRect GameWindow::Screen() const {
  int w = 0, h = 0;
  DrawableSize(w, h);
  return FitScreen(w, h);
}

void GameWindow::ClearBars() const {
  int w = 0, h = 0;
  DrawableSize(w, h);
  const ScreenRect s = FitScreen(w, h);
  if (s.x <= 0 && s.y <= 0 && s.width >= w && s.height >= h) return;
  // One clear of the whole drawable: the screen part is cleared again by the renderer.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GameWindow::Present() {
  SDL_GL_SwapWindow(window_);
  if (!offscreen_) return;
  // Offscreen frames are not paced by a display, and the software driver then keeps queueing
  // frames' work and memory (the process grew by about 20 MB a second of drawing at 540x960).
  // One frame stays in flight: the next frame's game and its drawing calls go on while this one
  // is rasterised, and before it goes on the one before must be whole.
  GLsync frame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  if (lastFrame_) {
    glClientWaitSync(lastFrame_, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(lastFrame_);
  }
  lastFrame_ = frame;
}

}  // namespace wopple
