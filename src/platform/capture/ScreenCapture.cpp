/*
 * Asks for the game's screen rectangle afresh at each capture and reads it back on the calling
 * thread; SavePng then leaves the encoding to the writer's thread.
 */
#include "platform/capture/ScreenCapture.h"

#include <cmath>

#include "platform/capture/ReadScreen.h"
#include "platform/engine/World.h"

namespace wopple {

ScreenCapture* ScreenCapture::Of(const World& world) { return world.GetService<ScreenCapture>(); }

RgbImage ScreenCapture::Capture() const {
  // Rounded to the nearest pixel, not cut: 99.6 becomes 100.
  const Vec4 s = screen_();
  return ReadScreen(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
                    static_cast<int>(std::lround(s.z)), static_cast<int>(std::lround(s.w)));
}

std::shared_ptr<const PictureWrite> ScreenCapture::SavePng(const std::filesystem::path& file) {
  return writer_.Write(Capture(), file);
}

}  // namespace wopple
