#pragma once
#include <memory>

#include "platform/engine/Math.h"
#include "platform/render/GlProgram.h"
#include "platform/render/RasterCache.h"

namespace wopple {

class GlResources;
class Image;
class Text;
class TextRaster;
class World;
struct UIElement;

// Draws every canvas over the 3D view: images (sprites rasterised at the size they are drawn,
// tint, fill) and texts, in the interface's hierarchy order.
class InterfaceDrawer {
 public:
  InterfaceDrawer(GlResources& gl, TextRaster& text);
  // The viewport is already the game's screen, `screenPixels` its size.
  void Draw(const World& world, Vec2 screenPixels);
  void EndFrame();
  const RasterCache& texts() const { return texts_; }
  const RasterCache& sprites() const { return sprites_; }

 private:
  void DrawImage(const Image& image, const UIElement& e);
  void DrawText(const Text& text, const UIElement& e);
  GlResources& gl_;
  TextRaster& textRaster_;
  GlProgram program_;
  RasterCache texts_;
  RasterCache sprites_;
};

}  // namespace wopple
