#include "platform/render/TextRaster.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <algorithm>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace wopple {

std::string TextRaster::FindFontFile(bool bold) {
  // fontconfig knows where the distribution put the DejaVu files; no path is written here.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(bold ? "DejaVu Sans:bold" : "DejaVu Sans"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string file;
  FcChar8* path = nullptr;
  FcChar8* family = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::string(reinterpret_cast<const char*>(family)).rfind("DejaVu Sans", 0) == 0)
    file = reinterpret_cast<const char*>(path);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return file;
}

TextRaster::Library::Library() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

TextRaster::Library::~Library() { TTF_Quit(); }

TextRaster::TextRaster() {
  regular_ = FindFontFile(false);
  bold_ = FindFontFile(true);
  if (regular_.empty())
    throw std::runtime_error("the DejaVu Sans font is not installed (Debian package fonts-dejavu-core)");
  if (bold_.empty()) bold_ = regular_;
  spdlog::debug("text in {} and {}", regular_, bold_);
}

TTF_Font* TextRaster::Font(int pixelSize, bool bold) { return fonts_.Get(bold ? bold_ : regular_, pixelSize); }

int TextRaster::LineHeight(int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  return font ? TTF_FontLineSkip(font) : pixelSize;
}

TextPixels TextRaster::Render(const std::string& text, int pixelSize, bool bold, Align align, int wrapWidth) {
  TextPixels out;
  TTF_Font* font = Font(pixelSize, bold);
  if (!font || text.empty()) return out;
  TTF_SetFontWrappedAlign(font, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                         : TTF_WRAPPED_ALIGN_RIGHT);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, std::max(0, wrapWidth));
  if (!rendered) {
    spdlog::error("cannot draw the text \"{}\": {}", text, TTF_GetError());
    return out;
  }
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);  // RGBA bytes
  SDL_FreeSurface(rendered);
  if (!surface) return out;
  out.width = surface->w;
  out.height = surface->h;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    std::copy_n(static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                static_cast<size_t>(out.width) * 4, &out.rgba[static_cast<size_t>(y) * out.width * 4]);
  SDL_FreeSurface(surface);
  return out;
}

}  // namespace wopple
