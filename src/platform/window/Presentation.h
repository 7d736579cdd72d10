#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/capture/RgbImage.h"

namespace wopple {

class PictureWrite;
class World;

struct PresentationOptions {
  bool offscreen = false;          // --offscreen: same drawing, no display
  int width = 540, height = 960;   // --window WxH (offscreen: the picture's size in pixels)
  std::string screenshotFile;      // --screenshot FILE: save one capture and stop
  double screenshotAt = 0;         // --screenshot-at S (game seconds)
  // --fps N: frames a second at most. 0: a window keeps to the display's refresh rate (vsync,
  // or sleeping out each frame where the display gives no vsync); offscreen runs unpaced.
  // Offscreen with a rate, every frame advances 1/N s and the frames keep to N a second.
  double fps = 0;
  std::string title = "Wopple";
  bool fullscreen = false;  // --fullscreen: open full screen, whatever was remembered
  // A window's remembered place (WindowState): read when it opens, written when it closes; the
  // remembered size is used unless `sizeGiven` (--window). Empty: nothing is remembered.
  std::filesystem::path stateFile;
  bool sizeGiven = false;
};

// Why the game cannot be shown (no display, no OpenGL 3.3), in words for the player.
class PresentationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The window (or the offscreen surface) with its GL context, and the frame loop around the world:
//   auto p = Presentation::Open(world, options);  // then load the scene
//   while (p->RunFrame()) p->WaitForNextFrame();
// A window runs frames on wall time, paced by vsync or, where the display gives none, by sleeping
// out each frame. Offscreen, every frame advances exactly 1/60 s (or 1/fps) so a screenshot at S
// game seconds shows the same moment on every machine.
class Presentation {
 public:
  // Opens the window or offscreen surface and adds the presentation services (Input, UIInput,
  // UIFocus, Audio, Renderer, ScreenCapture, and Gamepads for a window; those already in the
  // world are kept) to the world.
  // Throws PresentationError with a message fit for the player.
  static std::unique_ptr<Presentation> Open(World& world, const PresentationOptions& options);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  // Pumps events, runs world.Frame(elapsed seconds), presents. False once the player quits, or
  // after the screenshot was written (or failed: see screenshotError()).
  // `seconds`: the frame's length whatever the clock says (a replay feeds its recorded frames).
  bool RunFrame(std::optional<double> seconds = std::nullopt);
  // Sleeps out the rest of the frame when the frames are paced (see PresentationOptions::fps) or
  // the window cannot be seen (minimised or hidden: nothing is drawn then); returns at once
  // otherwise. Kept apart from RunFrame so a frame's own time can be measured.
  void WaitForNextFrame();
  // Reads the last drawn frame (call from a routine after WaitForEndOfFrame, or after RunFrame).
  RgbImage CaptureScreen();
  // Why the requested screenshot could not be written; empty when it was (or none was asked).
  // Both wait for the file when it is still being written.
  const std::string& screenshotError() const {
    SettleScreenshot();
    return screenshotError_;
  }
  bool screenshotWritten() const {
    SettleScreenshot();
    return screenshotWritten_;
  }

  struct Impl;

 private:
  explicit Presentation(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  void SettleScreenshot() const;
  mutable std::shared_ptr<const PictureWrite> screenshot_;
  double screenshotAt_ = 0;
  mutable std::string screenshotError_;
  mutable bool screenshotWritten_ = false;
};

}  // namespace wopple
