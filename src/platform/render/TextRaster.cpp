#include "platform/render/TextRaster.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <algorithm>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace wopple {

namespace {

// The codepoints of UTF-8 text, and where each starts in it (and one past the end); a malformed
// byte stands for itself, so nothing is lost.
std::vector<uint32_t> Codepoints(const std::string& text, std::vector<size_t>& starts) {
  std::vector<uint32_t> out;
  starts.clear();
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<uint8_t>(text[i]);
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = i + extra < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      ok = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    starts.push_back(i);
    if (!ok) {
      out.push_back(b);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  starts.push_back(text.size());
  return out;
}

TextPixels FromSurface(SDL_Surface* rendered) {
  TextPixels out;
  if (!rendered) return out;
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

// Rows of room a line of the display face gets above its own: League Spartan keeps little room
// above its capitals and much below its baseline, so its capitals would sit high in a line where
// DejaVu's sit in the middle. With as much room above the capitals as below the baseline, a
// title centred in its plate looks centred.
int RoomAbove(TTF_Font* font, TextRaster::Face face) {
  if (face != TextRaster::Face::Display) return 0;
  int minx = 0, maxx = 0, miny = 0, capTop = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, 'H', &minx, &maxx, &miny, &capTop, &advance) != 0) return 0;
  return std::max(0, -TTF_FontDescent(font) - (TTF_FontAscent(font) - capTop));
}

// The picture with `rows` of clear pixels above it.
TextPixels WithRowsAbove(TextPixels p, int rows) {
  if (rows <= 0 || p.rgba.empty()) return p;
  p.rgba.insert(p.rgba.begin(), static_cast<size_t>(rows) * p.width * 4, 0);
  p.height += rows;
  return p;
}

}  // namespace

TextRaster::FontFiles TextRaster::FindFontFiles() {
  // fontconfig knows where the distribution put the font files; no path is written here. Its
  // configuration and font list are read once for all faces (some 7 ms each time). A match of
  // another family (fontconfig's nearest) counts as missing.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  auto find = [config](const char* name, const std::string& family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    FcChar8* found = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(found)).rfind(family, 0) == 0)
      file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
  };
  FontFiles files{find("DejaVu Sans", "DejaVu Sans"), find("DejaVu Sans:bold", "DejaVu Sans"),
                  find("League Spartan:bold", "League Spartan")};
  FcConfigDestroy(config);
  return files;
}

TextRaster::Library::Library() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

TextRaster::Library::~Library() { TTF_Quit(); }

TextRaster::TextRaster() : files_(FindFontFiles()) {
  if (files_.regular.empty())
    throw std::runtime_error("the DejaVu Sans font is not installed (Debian package fonts-dejavu-core)");
  if (files_.bold.empty()) files_.bold = files_.regular;
  if (files_.display.empty()) {
    spdlog::warn("the display font League Spartan is not installed (Debian package fonts-league-spartan): "
                 "titles, scores and buttons are drawn in {}",
                 files_.bold);
    files_.display = files_.bold;
  }
  spdlog::debug("text in {}, {} and {}", files_.regular, files_.bold, files_.display);
}

TTF_Font* TextRaster::Font(int pixelSize, Face face) {
  return fonts_.Get(face == Face::Display ? files_.display : face == Face::Bold ? files_.bold : files_.regular,
                    pixelSize);
}

int TextRaster::LineHeight(int pixelSize, Face face) {
  TTF_Font* font = Font(pixelSize, face);
  return font ? TTF_FontLineSkip(font) + RoomAbove(font, face) : pixelSize;
}

TextPixels TextRaster::Render(const std::string& text, int pixelSize, Face face, Align align, int wrapWidth) {
  TTF_Font* font = Font(pixelSize, face);
  if (!font || text.empty()) return {};
  TTF_SetFontWrappedAlign(font, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                         : TTF_WRAPPED_ALIGN_RIGHT);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, std::max(0, wrapWidth));
  if (!rendered) spdlog::error("cannot draw the text \"{}\": {}", text, TTF_GetError());
  return WithRowsAbove(FromSurface(rendered), RoomAbove(font, face));
}

TextPixels TextRaster::Glyph(uint32_t codepoint, int pixelSize, Face face) {
  TTF_Font* font = Font(pixelSize, face);
  if (!font || !TTF_GlyphIsProvided32(font, codepoint)) return {};
  return FromSurface(TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}));
}

TextRaster::Layout TextRaster::LayOut(const std::string& text, int pixelSize, Face face, Align align, int wrapWidth) {
  Layout out;
  TTF_Font* font = Font(pixelSize, face);
  if (!font || text.empty()) return out;
  struct Pen {
    uint32_t codepoint;
    int x;  // where its pixels start on the line
  };
  struct Line {
    std::vector<Pen> glyphs;
    int width = 0;
  };
  std::vector<Line> lines;
  std::vector<size_t> starts;
  const std::vector<uint32_t> cps = Codepoints(text, starts);
  // Pen positions along one line from the face's advances, as the face renders a line: a glyph
  // reaching left of its pen (minx < 0) starts its pixels there, and the line moves right by
  // what reaches left of its start. Its width is what SDL_ttf measures for it.
  auto layLine = [font, &cps, &starts, &text](size_t begin, size_t end) {
    Line line;
    int pen = 0, left = 0;
    for (size_t i = begin; i < end; ++i) {
      const uint32_t c = cps[i];
      int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
      if (TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
      const int x = pen + std::min(0, minx);
      left = std::min(left, x);
      if (c != ' ' && c != '\t') line.glyphs.push_back({c, x});
      pen += advance;
    }
    for (Pen& g : line.glyphs) g.x -= left;
    int h = 0;
    const std::string bytes = text.substr(starts[begin], starts[end] - starts[begin]);
    if (bytes.empty() || TTF_SizeUTF8(font, bytes.c_str(), &line.width, &h) != 0) line.width = pen - left;
    return line;
  };
  for (size_t start = 0; start <= cps.size();) {
    size_t end = start;
    while (end < cps.size() && cps[end] != '\n') ++end;
    // Greedy: the most words that fit the wrap width, breaking at spaces; a word wider than the
    // wrap width on its own stays whole.
    for (size_t from = start;;) {
      size_t cut = end;
      Line line = layLine(from, cut);
      while (wrapWidth > 0 && line.width > wrapWidth) {
        size_t word = cut;
        while (word > from && cps[word - 1] != ' ') --word;
        size_t before = word;
        while (before > from && cps[before - 1] == ' ') --before;
        if (before == from) break;
        cut = before;
        line = layLine(from, cut);
      }
      lines.push_back(std::move(line));
      from = cut;
      while (from < end && cps[from] == ' ') ++from;
      if (from >= end) break;
    }
    start = end + 1;
  }
  // A wrapped block is as wide as the wrap; one line is as wide as itself.
  for (const Line& l : lines) out.width = std::max(out.width, l.width);
  if (lines.size() > 1 && wrapWidth > 0) out.width = wrapWidth;
  const int room = RoomAbove(font, face);
  const int skip = TTF_FontLineSkip(font) + room;
  out.height = lines.size() > 1 ? static_cast<int>(lines.size()) * skip : TTF_FontHeight(font) + room;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    const int shift = align == Align::Left ? 0 : align == Align::Right ? out.width - l.width : (out.width - l.width) / 2;
    for (const Pen& g : l.glyphs) out.glyphs.push_back({g.codepoint, g.x + shift, static_cast<int>(i) * skip + room});
  }
  return out;
}

}  // namespace wopple
