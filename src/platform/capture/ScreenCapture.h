#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/capture/RgbImage.h"
#include "platform/engine/EngineService.h"
#include "platform/engine/Math.h"

namespace wopple {

class World;

// Screen captures for game code (sharing a screenshot): wait for the end of the frame
// (co_await WaitForEndOfFrame()), then Capture() reads the frame just drawn, 3D and interface,
// at the screen's full size. Only present when something is drawn; headless worlds have none.
class ScreenCapture : public EngineService {
 public:
  // `screen` says where the game's screen lies in the drawable: x, y (bottom-left), width, height.
  explicit ScreenCapture(std::function<Vec4()> screen) : screen_(std::move(screen)) {}

  // The world's capture service, or nullptr when nothing is drawn.
  static ScreenCapture* Of(const World& world);

  RgbImage Capture() const;
  // Capture, encode and write in one step; the pixels are freed before it returns.
  // False with the reason in `error` (an unwritable file, nothing drawn).
  bool SavePng(const std::filesystem::path& file, std::string& error) const;

 private:
  std::function<Vec4()> screen_;
};

}  // namespace wopple
