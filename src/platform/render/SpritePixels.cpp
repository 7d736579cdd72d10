/*
 * Puts a disk cache in front of RasterizeSprite. A lookup builds the key and tries the cache, and
 * only a miss or an entry of the wrong size runs the rasteriser and writes its result back.
 * Callers that pass no cache share one that is made on first use.
 */
#include "platform/render/SpritePixels.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "platform/cache/DiskCache.h"
#include "platform/ui/Sprite.h"

namespace wopple {

namespace {
constexpr uint64_t kMaxCacheBytes = uint64_t{64} << 20;  // packed, every panel of the game at 1080x1920 takes some 1 MiB
}  // namespace

DiskCache& SpritePixelCache() {
  // Without a user cache folder the path stays empty; appending to it would give a relative
  // "sprites" in the working directory.
  static DiskCache cache(UserCacheFolder().empty() ? std::filesystem::path() : UserCacheFolder() / "sprites",
                         kMaxCacheBytes);
  return cache;
}

std::string SpritePixelsKey(const Sprite& sprite, int width, int height) {
  static const std::string version = SpriteRasteriserVersion();
  return fmt::format("sprite|{}|{}|{}x{}|", version, static_cast<int>(sprite.format), width, height) + sprite.bytes;
}

std::vector<uint8_t> CachedSpritePixels(DiskCache& cache, const Sprite& sprite, int width, int height,
                                        std::string& error) {
  // Tested before the casts below, where a negative size would turn into a huge size_t.
  if (width <= 0 || height <= 0) return RasterizeSprite(sprite, width, height, error);
  const std::string key = SpritePixelsKey(sprite, width, height);
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (std::optional<std::vector<uint8_t>> kept = cache.Read(key)) {
    if (kept->size() == size) return std::move(*kept);
    spdlog::warn("cache: {} holds {} bytes for a {}x{} sprite; it is made again", cache.FileOf(key).string(),
                 kept->size(), width, height);
  }
  std::vector<uint8_t> pixels = RasterizeSprite(sprite, width, height, error);
  // A failed or short result is not kept, so the next call tries again.
  if (pixels.size() == size) cache.Write(key, pixels);
  return pixels;
}

bool SpritePixelsKept(const Sprite& sprite, int width, int height) {
  return width > 0 && height > 0 && SpritePixelCache().Holds(SpritePixelsKey(sprite, width, height));
}

std::vector<uint8_t> CachedSpritePixels(const Sprite& sprite, int width, int height, std::string& error) {
  return CachedSpritePixels(SpritePixelCache(), sprite, width, height, error);
}

}  // namespace wopple
