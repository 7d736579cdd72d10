#pragma once
#include <optional>
#include <string>

#include "platform/window/Letterbox.h"
#include "platform/window/WindowState.h"

struct SDL_Window;
struct __GLsync;  // GL's sync object
typedef void* SDL_GLContext;

namespace wopple {

// The SDL window with its OpenGL 3.3 core context (through libepoxy): resizable, high-DPI aware,
// and the screen saver held off while it is open. Offscreen it uses SDL's "offscreen" video
// driver (EGL on Mesa), which needs no display.
class GameWindow {
 public:
  // Throws PresentationError. A window (not offscreen) opens at `at`'s position and size when
  // enough of it lies on a display (else centred at width x height, with a log line), and full
  // screen when `fullscreen` is set.
  GameWindow(const std::string& title, int width, int height, bool offscreen,
             const std::optional<WindowState>& at = std::nullopt, bool fullscreen = false);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool offscreen() const { return offscreen_; }
  // Whether presenting waits for the display (vsync); false offscreen and where the driver
  // refuses it (a virtual X server, some remote desktops).
  bool vsync() const { return vsync_; }
  // Whether the window can be seen: not minimised and not hidden (an offscreen surface never is).
  bool Visible() const;
  // The refresh rate of the display the window is on, in Hz; 0 when the display does not say.
  int RefreshRate() const;
  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  // Where the window is and how big in points, and whether it is full screen; while full screen,
  // the place it had before, where leaving full screen puts it back.
  WindowState State() const;
  // The mouse cursor over the window: hidden while the game is played with keys or a finger.
  void ShowCursor(bool shown);
  // Keeps the screen from dimming or sleeping (the screen saver off) while the game runs.
  void KeepAwake(bool awake);
  // Sizes in pixels of the drawable and in points of the window (they differ on high-DPI screens).
  void DrawableSize(int& w, int& h) const;
  void WindowSize(int& w, int& h) const;
  ScreenRect Screen() const;
  // Clears the letterbox bars beside the game's screen before the frame is drawn; nothing when the
  // screen fills the drawable (the renderer clears the screen itself).
  void ClearBars() const;
  void Present();
  SDL_Window* sdl() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool offscreen_ = false;
  __GLsync* lastFrame_ = nullptr;  // offscreen: the frame drawn before this one
  bool vsync_ = false;
  bool fullscreen_ = false;
  bool awake_ = true;
  bool cursor_ = true;
  WindowState windowed_;  // the place before full screen
};

}  // namespace wopple
