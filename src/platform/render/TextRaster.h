#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/FontCache.h"
#include "platform/render/TextPixels.h"

namespace wopple {

// Lays out and rasterises text with SDL_ttf in DejaVu Sans (found through fontconfig, from the
// fonts-dejavu-core package). Needs no GL context.
class TextRaster {
 public:
  enum class Align { Left, Center, Right };

  // Throws std::runtime_error when SDL_ttf or the font cannot be had.
  TextRaster();
  ~TextRaster() = default;
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  // `pixelSize` is the font's pixel height; lines break at '\n' and, when wrapWidth > 0, where
  // a line would be wider than wrapWidth pixels. An empty string gives an empty image.
  TextPixels Render(const std::string& text, int pixelSize, bool bold, Align align, int wrapWidth);
  // One glyph of a laid-out text: the top-left of its pixels (Glyph) in pixels from the block's
  // top-left corner.
  struct PlacedGlyph {
    uint32_t codepoint = 0;
    int x = 0;
    int y = 0;
  };
  struct Layout {
    int width = 0;
    int height = 0;
    std::vector<PlacedGlyph> glyphs;  // only those with ink (no spaces)
  };
  // Where Render would put each glyph of `text`, so a text can be drawn glyph by glyph from an
  // atlas: lines at '\n' and, when wrapWidth > 0, at the space before a word that would pass it.
  Layout LayOut(const std::string& text, int pixelSize, bool bold, Align align, int wrapWidth);
  // One glyph at this size, white in the alpha channel, as tall as a line with the baseline
  // where a line has it. Empty when the face has nothing to draw for it.
  TextPixels Glyph(uint32_t codepoint, int pixelSize, bool bold);
  // Height in pixels of one line at this size.
  int LineHeight(int pixelSize, bool bold);
  // Closes the font sizes no text asked for in a while; call once a frame.
  void EndFrame() { fonts_.EndFrame(); }

  // Where the faces come from (for the log and error messages); empty where none is found.
  struct FontFiles {
    std::string regular, bold;
  };
  static FontFiles FindFontFiles();

 private:
  // SDL_ttf from before the first font opens until after the last one closes.
  struct Library {
    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
  };
  TTF_Font* Font(int pixelSize, bool bold);
  Library library_;
  std::string regular_, bold_;
  FontCache fonts_;
};

}  // namespace wopple
