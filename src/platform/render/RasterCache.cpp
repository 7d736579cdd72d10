#include "platform/render/RasterCache.h"

#include "platform/render/GlResources.h"

namespace wopple {

RasterCache::~RasterCache() {
  for (auto& [key, e] : entries_) Drop(e);
}

void RasterCache::Fill(Entry& e, const TextPixels& pixels, const std::shared_ptr<const void>& owner) {
  ++rasterisations_;
  e.owner = owner;
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4) {
    e.failed = true;
    return;
  }
  e.texture = {GlResources::Upload(pixels.width, pixels.height, pixels.rgba.data(), false), pixels.width,
               pixels.height};
}

void RasterCache::Drop(Entry& e) {
  if (e.texture.id) glDeleteTextures(1, &e.texture.id);
  e.texture = {};
  e.failed = false;
}

void RasterCache::EndFrame(int keepFrames) {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > keepFrames) {
      Drop(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace wopple
