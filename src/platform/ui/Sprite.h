#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace wopple {

// A picture for interface images: an SVG (or PNG) file kept as its bytes, rasterised by the
// drawer at the size it is drawn (RasterizeSprite), so it stays sharp on any screen.
struct Sprite {
  static constexpr const char* kAssetKind = "sprite";
  enum class Format { Svg, Png };

  std::filesystem::path path;  // where it came from ("" when made in code)
  Format format = Format::Svg;
  Vec2 naturalSize{0};         // the file's own size in pixels (SVG: its width/height or viewBox)
  std::string bytes;           // the whole file
};

// A sprite from a file's bytes; nullptr and `error` when malformed. An SVG whose root element
// gives its size in pixels is taken with that size and parsed in full only when rasterised (see
// CheckSprite); any other is parsed now.
std::shared_ptr<Sprite> SpriteFromBytes(std::string bytes, Sprite::Format format, std::filesystem::path path,
                                        std::string& error);
// The loader of the "sprite" kind (content/sprites/*.svg, *.png): missing, unreadable or
// malformed files give nullptr and the reason in `error`.
std::shared_ptr<void> LoadSprite(const std::filesystem::path& file, std::string& error);

// Parses the whole file, as rasterising it will: false with the reason in `error` when it is
// not a readable SVG or PNG (the content check runs this over every drawing).
bool CheckSprite(const Sprite& sprite, std::string& error);

// Pixels of the sprite stretched to width x height: RGBA, 8 bits each, straight (not
// premultiplied) alpha, rows from the top. Empty with `error` on failure or a size of 0.
std::vector<uint8_t> RasterizeSprite(const Sprite& sprite, int width, int height, std::string& error);
// Whether RasterizeSprite has opened the SVG libraries in this process (a start whose sprites
// all came from the disk has not).
bool SpriteRasteriserOpened();
// What RasterizeSprite's pixels depend on besides the sprite and the size: the versions of
// librsvg and cairo (SvgLibraryVersion) and of the conversion to straight RGBA (pixels kept on
// disk from another version are made again). It does not open the libraries.
std::string SpriteRasteriserVersion();

}  // namespace wopple
