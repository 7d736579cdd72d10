#pragma once
#include <cstdint>
#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace wopple {

// SDL_ttf faces, one per font file, set to the pixel size asked for (FreeType sets a size the
// same way whether the face is opened at it or switched to it, so the glyphs are the same). A
// face per size held its own tables and glyph cache, some 100 KiB each; the glyphs texts are
// drawn from are kept per size in the atlas, so switching sizes costs little. Each font file is
// read once and its face opened from those bytes in memory, so no face holds a file open; a face
// not asked for in a while is closed. SDL_ttf must be initialised for its whole life.
class FontCache {
 public:
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The face of `file` at `pixelSize` (1 to 1024), or nullptr (logged when first asked for) when
  // it cannot be had.
  TTF_Font* Get(const std::string& file, int pixelSize);
  // Closes the faces not asked for in the last `keepFrames` frames; call once a frame.
  void EndFrame(int keepFrames = 120);
  // Faces open in this cache.
  size_t size() const { return fonts_.size(); }
  // SDL_ttf fonts open in the whole process.
  static int64_t Live();

 private:
  struct File {
    std::string bytes;
    bool failed = false;
  };
  struct Entry {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
    int64_t lastUsed = 0;
  };
  const File& Read(const std::string& file);
  static void Close(Entry& e);
  std::map<std::string, File> files_;
  std::map<std::string, Entry> fonts_;
  int64_t frame_ = 0;
};

}  // namespace wopple
