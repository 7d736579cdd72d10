#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/FontCache.h"
#include "platform/render/TextPixels.h"
#include "platform/ui/TextFace.h"

namespace wopple {

// Lays out and rasterises text with SDL_ttf, found through fontconfig: the body face DejaVu Sans
// (fonts-dejavu-core) in regular and bold, and the display face League Spartan Bold
// (fonts-league-spartan) for titles, scores and buttons. Needs no GL context.
class TextRaster {
 public:
  enum class Align { Left, Center, Right };
  enum class Face { Regular, Bold, Display };
  // The face a text of `face` is drawn in; `bold` only matters for the body face.
  static Face FaceOf(TextFace face, bool bold = false) {
    return face == TextFace::Display ? Face::Display : bold ? Face::Bold : Face::Regular;
  }

  // Throws std::runtime_error when SDL_ttf or the body font cannot be had. Without the display
  // font, it logs so and draws display texts in the body face's bold.
  TextRaster();
  ~TextRaster() = default;
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  // `pixelSize` is the font's pixel height; lines break at '\n' and, when wrapWidth > 0, where
  // a line would be wider than wrapWidth pixels. An empty string gives an empty image.
  TextPixels Render(const std::string& text, int pixelSize, Face face, Align align, int wrapWidth);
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
  Layout LayOut(const std::string& text, int pixelSize, Face face, Align align, int wrapWidth);
  // One glyph at this size, white in the alpha channel, as tall as a line with the baseline
  // where a line has it. Empty when the face has nothing to draw for it.
  TextPixels Glyph(uint32_t codepoint, int pixelSize, Face face);
  // Height in pixels of one line at this size.
  int LineHeight(int pixelSize, Face face);
  // Closes the font sizes no text asked for in a while; call once a frame.
  void EndFrame() { fonts_.EndFrame(); }

  // Where the faces come from (for the log and error messages); empty where none is found.
  struct FontFiles {
    std::string regular, bold, display;
  };
  static FontFiles FindFontFiles();
  // The files this draws each face from (the display face is the bold one when it is missing).
  const FontFiles& files() const { return files_; }

 private:
  // SDL_ttf from before the first font opens until after the last one closes.
  struct Library {
    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
  };
  TTF_Font* Font(int pixelSize, Face face);
  Library library_;
  FontFiles files_;
  FontCache fonts_;
};

}  // namespace wopple
