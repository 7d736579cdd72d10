#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/TextPixels.h"

typedef struct _TTF_Font TTF_Font;

namespace wopple {

// Lays out and rasterises text with SDL_ttf in DejaVu Sans (found through fontconfig, from the
// fonts-dejavu-core package). Needs no GL context.
class TextRaster {
 public:
  enum class Align { Left, Center, Right };

  // Throws std::runtime_error when SDL_ttf or the font cannot be had.
  TextRaster();
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  // `pixelSize` is the font's pixel height; lines break at '\n' and, when wrapWidth > 0, where
  // a line would be wider than wrapWidth pixels. An empty string gives an empty image.
  TextPixels Render(const std::string& text, int pixelSize, bool bold, Align align, int wrapWidth);
  // Height in pixels of one line at this size.
  int LineHeight(int pixelSize, bool bold);

  // Where the face comes from (for the log and error messages).
  static std::string FindFontFile(bool bold);

 private:
  TTF_Font* Font(int pixelSize, bool bold);
  std::string regular_, bold_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace wopple
