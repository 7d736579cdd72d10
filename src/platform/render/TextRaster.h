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
  // Height in pixels of one line at this size.
  int LineHeight(int pixelSize, bool bold);
  // Closes the font sizes no text asked for in a while; call once a frame.
  void EndFrame() { fonts_.EndFrame(); }

  // Where the face comes from (for the log and error messages).
  static std::string FindFontFile(bool bold);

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
