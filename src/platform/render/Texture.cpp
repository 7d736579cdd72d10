/*
 * Loads textures from PNG and SVG files and manages the life of their pixels. A PNG is decoded at
 * once and its pixels stay in memory; an SVG only gets its size and its drawing here. EnsurePixels
 * later fills such a texture through the sprite pixel cache, and ReleasePixels empties it again,
 * so the two can alternate as often as needed.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stb_image.h>

#include "platform/render/SpritePixels.h"
#include "platform/ui/Sprite.h"

namespace wopple {

std::shared_ptr<Texture> Texture::Solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a, int size) {
  auto t = std::make_shared<Texture>();
  t->name = "solid";
  t->width = t->height = std::max(1, size);
  t->rgba.resize(static_cast<size_t>(t->width) * t->height * 4);
  for (size_t i = 0; i < t->rgba.size(); i += 4) {
    t->rgba[i] = r;
    t->rgba[i + 1] = g;
    t->rgba[i + 2] = b;
    t->rgba[i + 3] = a;
  }
  return t;
}

bool Texture::EnsurePixels(std::string& error) {
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (width <= 0 || height <= 0) return false;
  if (rgba.size() >= size) return true;
  if (!drawing) return false;
  rgba = CachedSpritePixels(*drawing, width, height, error);
  return rgba.size() >= size;
}

void Texture::ReleasePixels() {
  // Without a drawing, as with a PNG or a solid colour, these pixels are the only copy and must
  // stay.
  if (!drawing) return;
  rgba.clear();
  // clear() alone would keep the memory allocated.
  rgba.shrink_to_fit();
}

namespace {

std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!pixels) {
    error = file.string() + ": not a readable image (" + stbi_failure_reason() + ")";
    return nullptr;
  }
  auto t = std::make_shared<Texture>();
  t->width = w;
  t->height = h;
  // The 4 passed to stb_image makes it return RGBA whatever the file holds, so the size follows
  // from w and h and not from `channels`.
  t->rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
  stbi_image_free(pixels);
  return t;
}

std::shared_ptr<Texture> LoadSvg(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto svg = SpriteFromBytes(std::move(bytes), Sprite::Format::Svg, file, error);
  if (!svg) return nullptr;
  // Small drawings still get enough pixels to look smooth when tiled on a mesh.
  const double longer = std::max(svg->naturalSize.x, svg->naturalSize.y);
  // A 32x16 drawing gets scale 2 and becomes 64x32; a 2048x512 one gets 0.5 and becomes 1024x256.
  const double scale = longer > 0 ? std::clamp(longer, 64.0, 1024.0) / longer : 1;
  auto t = std::make_shared<Texture>();
  // A very thin drawing could round to 0 on its short side: 4096x1 scales to 1024x0.25. At least
  // one pixel keeps EnsurePixels from refusing it.
  t->width = std::max(1, static_cast<int>(std::lround(svg->naturalSize.x * scale)));
  t->height = std::max(1, static_cast<int>(std::lround(svg->naturalSize.y * scale)));
  t->drawing = std::move(svg);
  return t;
}

}  // namespace

std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file, std::string& error) {
  std::string ext = file.extension().string();
  // Taken as unsigned char because std::tolower is undefined for negative values.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  std::shared_ptr<Texture> t;
  if (ext == ".svg") t = LoadSvg(file, error);
  else if (ext == ".png") t = LoadPng(file, error);
  else error = file.string() + ": a texture is a .png or .svg file";
  if (t) t->name = file.stem().string();
  return t;
}

}  // namespace wopple
