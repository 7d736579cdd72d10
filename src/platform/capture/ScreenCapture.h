#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/capture/PictureWriter.h"
#include "platform/capture/RgbImage.h"
#include "platform/engine/EngineService.h"
#include "platform/engine/Math.h"

namespace wopple {

class World;

// Screen captures for game code (sharing a screenshot): wait for the end of the frame
// (co_await WaitForEndOfFrame()), then Capture() reads the frame just drawn, 3D and interface,
// at the screen's full size. Only present when something is drawn; headless worlds have none.
// Pictures are written by its PictureWriter, off the frame; the service finishes them all when
// it goes (the world's end, the game's exit).
class ScreenCapture : public EngineService {
 public:
  // `screen` says where the game's screen lies in the drawable: x, y (bottom-left), width, height.
  explicit ScreenCapture(std::function<Vec4()> screen) : screen_(std::move(screen)) {}

  // The world's capture service, or nullptr when nothing is drawn.
  static ScreenCapture* Of(const World& world);

  RgbImage Capture() const;
  // Captures now and hands the picture to the writer: the frame pays only for the read-back.
  // Poll the result's done() on later frames; it fails (with the reason) for an unwritable file
  // or when nothing is drawn.
  std::shared_ptr<const PictureWrite> SavePng(const std::filesystem::path& file);
  PictureWriter& writer() { return writer_; }

 private:
  std::function<Vec4()> screen_;
  PictureWriter writer_;
};

}  // namespace wopple
