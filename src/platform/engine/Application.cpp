#include "platform/engine/Application.h"

#include <spdlog/spdlog.h>
#include <system_error>

#include "platform/engine/World.h"

namespace wopple {

std::filesystem::path Application::temporaryCachePath() const {
  std::error_code ec;
  std::filesystem::create_directories(temporaryCache_, ec);
  if (ec) spdlog::error("cannot make the cache folder {}: {}", temporaryCache_.string(), ec.message());
  return temporaryCache_;
}

void Application::EndFrame(World& world) {
  if (pendingScene_.empty()) return;
  // Everything of the old scene goes with this frame; the new scene is built next frame.
  for (GameObject* root : world.Roots()) world.Destroy(*root);
  leaving_ = std::move(pendingScene_);
  pendingScene_.clear();
}

void Application::BeginFrame(World&) {
  if (leaving_.empty()) return;
  const std::string next = std::move(leaving_);
  leaving_.clear();
  if (build_ && build_(next)) activeScene_ = next;
  else spdlog::error("scene \"{}\" could not be loaded", next);
}

}  // namespace wopple
