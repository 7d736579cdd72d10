/*
 * Uploads finished pixels as textures and frees them by age and by total size. Fill and Drop keep
 * the byte count in step with the live textures, so both kinds of eviction go through Drop before
 * an entry is erased.
 */
#include "platform/render/RasterCache.h"

#include <algorithm>
#include <vector>

#include "platform/render/ExpireUnused.h"
#include "platform/render/GlObjects.h"
#include "platform/render/GlResources.h"

namespace wopple {

namespace {
size_t BytesOf(const RasterTexture& t) { return static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4; }
}  // namespace

RasterCache::~RasterCache() {
  for (auto& [key, e] : entries_) Drop(e);
}

void RasterCache::Fill(Entry& e, const TextPixels& pixels, const std::shared_ptr<const void>& owner) {
  ++rasterisations_;
  e.owner = owner;
  if (!pixels.complete()) {
    // Leaves the entry without a texture, and the flag stops Get from calling its maker again.
    e.failed = true;
    return;
  }
  e.texture = {GlResources::Upload(pixels.width, pixels.height, pixels.rgba.data(), false), pixels.width,
               pixels.height};
  bytes_ += BytesOf(e.texture);
}

void RasterCache::Drop(Entry& e) {
  if (e.texture.id) {
    // Counted before the texture is reset below, because the size comes from its width and height.
    bytes_ -= BytesOf(e.texture);
    bytesFreed_ += BytesOf(e.texture);
  }
  gl::DeleteTexture(e.texture.id);
  e.texture = {};
  e.failed = false;
}

void RasterCache::EndFrame(int keepFrames) {
  // Runs before the frame number advances, so entries drawn in this frame still equal frame_ and
  // are spared.
  KeepWithinBudget();
  ++frame_;
  ExpireUnused(entries_, frame_, keepFrames, [this](Entry& e) { Drop(e); });
}

void RasterCache::KeepWithinBudget() {
  if (bytes_ <= maxBytes_) return;
  std::vector<decltype(entries_)::iterator> old;
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.texture.id && it->second.lastUsed < frame_) old.push_back(it);
  // Least recently drawn first; the key breaks ties so the order never depends on the hashing.
  std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) {
    return a->second.lastUsed != b->second.lastUsed ? a->second.lastUsed < b->second.lastUsed : a->first < b->first;
  });
  for (auto it : old) {
    if (bytes_ <= maxBytes_) break;
    Drop(it->second);
    // Erasing from an unordered_map leaves the other collected iterators valid.
    entries_.erase(it);
  }
}

}  // namespace wopple
