#pragma once
#include <cstdint>
#include <epoxy/gl.h>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/TextPixels.h"

namespace wopple {

struct RasterTexture {
  GLuint id = 0;
  int width = 0;
  int height = 0;
};

// GL textures of pixels that are costly to make (rasterised texts and sprites), keyed by what made
// them, so an unchanged text or sprite is never rasterised again. Entries not drawn for a while
// (a text that changed, a sprite drawn at an old size) are freed, and so are the least recently
// drawn ones once the textures pass `maxBytes`: an element that grows through a new size every
// frame of its entry motion keeps a few of them, not two seconds' worth.
class RasterCache {
 public:
  explicit RasterCache(size_t maxBytes = kDefaultMaxBytes) : maxBytes_(maxBytes) {}
  static constexpr size_t kDefaultMaxBytes = size_t{8} << 20;
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // `owner` (may be empty) ties the entry to an asset: once it is gone the entry is remade.
  template <class Make>
  const RasterTexture& Get(const std::string& key, const std::shared_ptr<const void>& owner, Make&& make) {
    Entry& e = entries_[key];
    if (e.texture.id && owner && e.owner.lock() != owner) Drop(e);
    if (!e.texture.id && !e.failed) Fill(e, make(), owner);
    e.lastUsed = frame_;
    return e.texture;
  }
  // Frees what was not drawn in the last `keepFrames` frames, then what was drawn least recently
  // (never in this frame) while the textures are over the budget; call once a frame.
  void EndFrame(int keepFrames = 120);
  // How many rasterisations happened (tests check that an unchanged text is not redone).
  uint64_t rasterisations() const { return rasterisations_; }
  size_t size() const { return entries_.size(); }
  // Bytes of pixels in the live textures, and in all the textures freed so far.
  size_t bytes() const { return bytes_; }
  uint64_t bytesFreed() const { return bytesFreed_; }

 private:
  struct Entry {
    RasterTexture texture;
    std::weak_ptr<const void> owner;
    int64_t lastUsed = 0;
    bool failed = false;  // nothing to draw (empty text, a broken sprite): not retried every frame
  };
  void Fill(Entry& e, const TextPixels& pixels, const std::shared_ptr<const void>& owner);
  void Drop(Entry& e);
  void KeepWithinBudget();
  std::unordered_map<std::string, Entry> entries_;
  size_t maxBytes_;
  size_t bytes_ = 0;
  uint64_t bytesFreed_ = 0;
  int64_t frame_ = 0;
  uint64_t rasterisations_ = 0;
};

}  // namespace wopple
