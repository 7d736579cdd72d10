#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace wopple {

// SDL_ttf faces at the pixel sizes texts are drawn at, one per (file, size). Each font file is
// read once and every size is opened from those bytes in memory, so no size holds a file open;
// a size not asked for in a while is closed, so a text that grows through many sizes (a panel's
// entry motion) leaves nothing open behind it. SDL_ttf must be initialised for its whole life.
class FontCache {
 public:
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The face of `file` at `pixelSize` (1 to 1024), or nullptr (logged when first asked for) when
  // it cannot be had.
  TTF_Font* Get(const std::string& file, int pixelSize);
  // Closes the sizes not asked for in the last `keepFrames` frames; call once a frame.
  void EndFrame(int keepFrames = 120);
  // Sizes open in this cache.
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
    int64_t lastUsed = 0;
  };
  const File& Read(const std::string& file);
  static void Close(Entry& e);
  std::map<std::string, File> files_;
  std::map<std::pair<std::string, int>, Entry> fonts_;
  int64_t frame_ = 0;
};

}  // namespace wopple
