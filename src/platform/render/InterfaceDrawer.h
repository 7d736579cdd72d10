#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Atlas.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlResources.h"
#include "platform/render/TextRaster.h"

namespace wopple {

class Graphic;
class Image;
struct Sprite;
class Text;
class World;
struct UIElement;

// Draws every canvas over the 3D view: images (sprites rasterised at the size they are drawn,
// tint, fill) and texts (glyph by glyph), in the interface's hierarchy order. Sprites and glyphs
// live in one atlas, and the whole interface goes to the GPU as one vertex stream a frame, drawn
// in one call per run of elements that share an atlas page. An element whose size on screen
// changes from frame to frame (an entry motion) draws scaled from the raster of the size it
// last rested at, so a motion made again makes nothing whatever its frame times; before it ever
// rested (a first opening) it is rasterised at its size rounded up to a half octave, so the
// motion makes a few rasters once, not one a frame; at rest it gets its exact size again. While
// an entry moves, the atlas leaves its rasters where they are. A plain colour over a large part
// of the screen (the splash's background, a fade, a dialog's shade) is drawn in a call of its
// own without a texture: sampling the white texel costs the software rasteriser more there than
// the extra call.
class InterfaceDrawer {
 public:
  InterfaceDrawer(GlResources& gl, TextRaster& text);
  // The viewport is already the game's screen, `screenPixels` its size.
  void Draw(const World& world, Vec2 screenPixels);
  // What the warm-up may make in one frame: so many rasters and so many pixels of them, and at
  // least one. Counted, not timed, so what it has made by a frame, and so where every later
  // picture lands in the atlas, follows the game's frames and never how busy the machine is.
  struct WarmBudget {
    int rasters;
    int pixels;
  };
  // Makes, within `budget` for this frame, the sprites and glyphs that the canvases' panels not
  // yet shown will draw at rest, through the same keys drawing uses, so a panel's first opening
  // finds them made (the splash's seconds make most of them). It only fills what room the
  // atlas's first page has left, so it costs no page of its own.
  void Warm(const World& world, Vec2 screenPixels, WarmBudget budget);
  void EndFrame();
  const Atlas& atlas() const { return atlas_; }
  // Sprites and glyphs made so far (tests check that an unchanged one is not redone).
  uint64_t spriteRasterisations() const { return spriteRasterisations_; }
  uint64_t glyphRasterisations() const { return glyphRasterisations_; }
  // Of those, how many the warm-up made.
  uint64_t warmRasterisations() const { return warmRasterisations_; }
  // The last walk of the warm-up found nothing left that it could make.
  bool warmIdle() const { return warmIdle_; }
  // Draw calls of the last frame's interface.
  size_t draws() const { return batches_.size(); }

 private:
  struct Batch {
    GLuint texture = 0;
    size_t first = 0;
    size_t count = 0;
    bool flat = false;  // plain colour, drawn without sampling a texture
  };
  struct Seen {
    Vec2 size{0};
    Vec2 rest{0};  // its size when it last held still (none until it has)
    int64_t lastUsed = 0;
    int still = 0;  // draws in a row at an unchanged size
    int64_t movingSince = 0;  // the frame its last motion began
    std::pair<int, int> drawnAt{0, 0};  // the raster's sides (a text's glyph size) it was drawn from
    bool moving = false;  // when it was last drawn
    bool firstSight = true;  // that draw was its first (or its first after a long while)
  };
  struct CachedLayout {
    TextRaster::Layout layout;
    int64_t lastUsed = 0;
  };
  void DrawImage(const Image& image, const UIElement& e);
  void DrawText(const Text& text, const UIElement& e);
  // Notes the element's size on screen this frame: it moves while its size differs from the
  // last draw's or did so in the last few draws.
  Seen& Track(const Graphic& element, Vec2 size);
  // Whether it moves in a motion that began a moment ago: an entry, not a pulse that goes on.
  bool Entering(const Seen& seen) const;
  // Whether it was drawn in this frame at a size other than the last frame's.
  bool MovingNow(const Graphic& element) const;
  // Whether it was drawn in this frame.
  bool DrawnNow(const Graphic& element) const;
  // The raster sides a moving sprite draws from when its exact size is not made.
  std::pair<int, int> MovingSides(const Sprite& sprite, Vec2 onScreen, const Seen& seen) const;
  // Whether the sprite's pixels at w x h can be had without rasterising: made, or kept on disk.
  bool Available(const Sprite& sprite, int w, int h);
  // The sides a sprite draws from when its exact size is not available: a size bucket that is,
  // else its exact size. Taken the first time a picture is seen (a dialog's first frame in a
  // window is drawn at a size that follows that frame's time), and at rest while the SVG
  // libraries are still closed (a pulse that stops when the game's time does, as the continue
  // dialog's heart, rests wherever it stood): made there, a start whose every other picture came
  // from the disk opened the libraries (some 10 MiB) for it.
  std::pair<int, int> KeptSides(const Sprite& sprite, Vec2 onScreen, std::pair<int, int> exact);
  AtlasRegion SpriteRegion(const Image& image, int w, int h);
  AtlasRegion GlyphRegion(uint32_t codepoint, int pixelSize, TextRaster::Face face);
  const TextRaster::Layout& LayoutOf(const std::string& text, int pixelSize, TextRaster::Face face,
                                     TextRaster::Align align, int wrap);
  // Vertices to draw from `texture` (or, flat, with no texture), after what the frame already holds.
  std::vector<StreamVertex>& Into(GLuint texture, bool flat = false);

  GlResources& gl_;
  TextRaster& textRaster_;
  GlProgram program_;
  GlProgram flatProgram_;
  Atlas atlas_;
  Vec2 screen_{0};
  std::vector<StreamVertex> vertices_;
  std::vector<Batch> batches_;
  std::unordered_map<uint64_t, Seen> seen_;  // by the graphic's serial
  std::unordered_map<std::string, CachedLayout> layouts_;
  int64_t frame_ = 0;
  uint64_t spriteRasterisations_ = 0;
  uint64_t glyphRasterisations_ = 0;
  uint64_t warmRasterisations_ = 0;
  std::unordered_set<std::string> notKept_;  // sprite sizes the disk was found not to keep
  std::unordered_set<std::string> warmed_;  // what the warm-up made once (it never makes it again)
  bool warmIdle_ = false;
};

}  // namespace wopple
