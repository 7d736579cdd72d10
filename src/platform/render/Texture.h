#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace wopple {

struct Sprite;

// An image in memory, 8-bit RGBA rows from the top. Plain data: the renderer uploads it when it is
// first drawn and again whenever `version` changes.
// A texture drawn from an SVG keeps the drawing instead of its pixels: they are made when it is
// first drawn (EnsurePixels), and once on the GPU the renderer lets them go (ReleasePixels), as
// they can be made again. A game that draws nothing (headless) never makes them.
struct Texture {
  static constexpr const char* kAssetKind = "texture";
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
  uint64_t version = 0;       // bump after changing the pixels
  bool repeat = true;         // tiles on meshes; interface sprites clamp
  std::shared_ptr<const Sprite> drawing;  // what the pixels are made from, when they are made on use

  // True when `rgba` holds the whole picture, made from `drawing` if need be; false with the
  // reason in `error` when it cannot be made.
  bool EnsurePixels(std::string& error);
  // Frees the pixels when they can be made again from `drawing`.
  void ReleasePixels();

  // A texture of one colour (used for plain materials and tests).
  static std::shared_ptr<Texture> Solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255, int size = 1);
};

// Reads a PNG (decoded with stb_image) or an SVG (checked now, rasterised on first use at its own
// size, 64 to 1024 pixels on its longer side). No GL context is needed. nullptr with the reason in
// `error` on failure.
std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file, std::string& error);

}  // namespace wopple
