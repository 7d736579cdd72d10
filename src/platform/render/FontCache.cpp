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
  auto [it, added] = fonts_.try_emplace({file, pixelSize});
  Entry& e = it->second;
  e.lastUsed = frame_;
  if (!added) return e.font;  // nullptr stays: a size that failed is not retried every frame
  const File& f = Read(file);
  if (f.failed) return nullptr;
  // The bytes stay in files_ for as long as any size reads them; the memory stream is the font's.
  SDL_RWops* stream = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
  e.font = stream ? TTF_OpenFontRW(stream, /*freesrc=*/1, pixelSize) : nullptr;
  if (e.font) ++liveFonts;
  else spdlog::error("cannot open the font {} at {} px: {}", file, pixelSize, TTF_GetError());
  return e.font;
}

void FontCache::EndFrame(int keepFrames) {
  ++frame_;
  ExpireUnused(fonts_, frame_, keepFrames, [this](Entry& e) { Close(e); });
}

}  // namespace wopple
