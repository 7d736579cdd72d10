#include "platform/render/FontCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <spdlog/spdlog.h>

#include "platform/render/ExpireUnused.h"

namespace wopple {

namespace {
int64_t liveFonts = 0;
}  // namespace

int64_t FontCache::Live() { return liveFonts; }

FontCache::~FontCache() {
  for (auto& [key, e] : fonts_) Close(e);
}

void FontCache::Close(Entry& e) {
  if (!e.font) return;
  TTF_CloseFont(e.font);
  e.font = nullptr;
  --liveFonts;
}

const FontCache::File& FontCache::Read(const std::string& file) {
  auto [it, added] = files_.try_emplace(file);
  File& f = it->second;
  if (!added) return f;
  std::ifstream in(file, std::ios::binary);
  f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  f.failed = f.bytes.empty();
  if (f.failed) spdlog::error("cannot read the font file {}", file);
  return f;
}

TTF_Font* FontCache::Get(const std::string& file, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1024);
  auto [it, added] = fonts_.try_emplace(file);
  Entry& e = it->second;
  e.lastUsed = frame_;
  if (!added) {
    if (!e.font || e.pixelSize == pixelSize) return e.font;  // a face that failed is not retried
    if (TTF_SetFontSize(e.font, pixelSize) != 0) {
      spdlog::error("cannot set the font {} to {} px: {}", file, pixelSize, TTF_GetError());
      e.pixelSize = 0;  // its size is unknown now: the next ask sets it again
      return nullptr;
    }
    e.pixelSize = pixelSize;
    return e.font;
  }
  const File& f = Read(file);
  if (f.failed) return nullptr;
  // The bytes stay in files_ for as long as the face reads them; the memory stream is the font's.
  SDL_RWops* stream = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
  e.font = stream ? TTF_OpenFontRW(stream, /*freesrc=*/1, pixelSize) : nullptr;
  if (e.font) {
    ++liveFonts;
    e.pixelSize = pixelSize;
  } else {
    spdlog::error("cannot open the font {} at {} px: {}", file, pixelSize, TTF_GetError());
  }
  return e.font;
}

void FontCache::EndFrame(int keepFrames) {
  ++frame_;
  ExpireUnused(fonts_, frame_, keepFrames, [](Entry& e) { Close(e); });
}

}  // namespace wopple
