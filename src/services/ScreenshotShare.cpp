#include "services/ScreenshotShare.h"

#include <spdlog/spdlog.h>

#include "platform/capture/Png.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/os/ShareSheet.h"

namespace wopple {

Routine TakeSSAndShare(World& world) {
  // The frame on screen, with the panel that was tapped, is complete only once it is drawn.
  co_await WaitForEndOfFrame();
  // A run without drawing (headless) has no screen: there is no picture, so nothing is written
  // and nothing is shared, exactly as when the file cannot be written.
  const ScreenCapture* capture = ScreenCapture::Of(world);
  const Application* app = world.GetService<Application>();
  if (!capture || !app) {
    spdlog::info("Share: nothing is drawn, so there is no screenshot to share");
    co_return;
  }
  const std::string path = (app->temporaryCachePath() / SHARED_IMAGE_NAME).string();
  std::string error;
  bool written = false;
  {
    // The screen's width by height, 8-bit RGB, no alpha; it lives only until it is written.
    const RgbImage texture = capture->Capture();
    written = WritePng(texture, path, error);
  }
  if (!written) {
    spdlog::warn("Share: the screenshot was not written, nothing is shared: {}", error);
    co_return;
  }
  if (auto* sheet = world.GetService<ShareSheet>()) sheet->Share(path, SHARE_SUBJECT, SHARE_TEXT);
}

}  // namespace wopple
