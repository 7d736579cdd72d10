#include "services/ScreenshotShare.h"

#include <spdlog/spdlog.h>

#include "platform/capture/ScreenCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/os/ShareSheet.h"
#include "platform/ui/Notices.h"

namespace wopple {

Routine TakeSSAndShare(World& world, std::string text) {
  // The frame on screen, with the panel that was tapped, is complete only once it is drawn.
  co_await WaitForEndOfFrame();
  // A run without drawing (headless) has no screen: there is no picture, so nothing is written
  // and nothing is shared, exactly as when the file cannot be written.
  ScreenCapture* capture = ScreenCapture::Of(world);
  const Application* app = world.GetService<Application>();
  if (!capture || !app) {
    spdlog::info("Share: nothing is drawn, so there is no screenshot to share");
    co_return;
  }
  const std::string path = (app->temporaryCachePath() / SHARED_IMAGE_NAME).string();
  // The pixels are read in this frame; the file is written off the frame, and the share sheet
  // gets it only once it is whole.
  const std::shared_ptr<const PictureWrite> write = capture->SavePng(path);
  while (!write->done()) co_await NextFrame();
  if (!write->written()) {
    spdlog::warn("Share: the screenshot was not written, nothing is shared: {}", write->error());
    co_return;
  }
  auto* sheet = world.GetService<ShareSheet>();
  if (!sheet) co_return;
  const bool copied = sheet->Share(path, SHARE_SUBJECT, text.empty() ? std::string(SHARE_TEXT) : std::string(SHARE_TEXT) + " " + text);
  if (Notices* notices = Notices::Of(world)) notices->Show(SHARE_NOTICE_TITLE, SharedPictureText(path, copied));
}

std::string SharedPictureText(const std::string& path, bool copied) {
  return "Picture saved to " + path + (copied ? " and copied" : "");
}

}  // namespace wopple
