#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace wopple {

struct Sprite;
class DiskCache;

// RasterizeSprite's pixels, kept on disk between starts (in the user's cache folder, keyed by the
// drawing's bytes, the pixel size and the rasteriser's version), so a second start reads them
// back and never runs the SVG libraries: their code alone is some 10 MiB of touched pages, and
// rasterising was a good part of the start-up.
std::vector<uint8_t> CachedSpritePixels(const Sprite& sprite, int width, int height, std::string& error);
// The same with a cache of the caller's (tests use a folder of their own).
std::vector<uint8_t> CachedSpritePixels(DiskCache& cache, const Sprite& sprite, int width, int height,
                                        std::string& error);

// Whether the game's cache keeps the pixels of this sprite at this size (nothing is read).
bool SpritePixelsKept(const Sprite& sprite, int width, int height);

// The key the pixels are kept under.
std::string SpritePixelsKey(const Sprite& sprite, int width, int height);

// The game's cache of sprite pixels: the user's cache folder's "sprites", at most 64 MiB.
DiskCache& SpritePixelCache();

}  // namespace wopple
