#pragma once
#include <memory>

#include "platform/engine/EngineService.h"
#include "platform/engine/Math.h"
#include "platform/render/HeapTrim.h"

namespace wopple {

class GlResources;
class InterfaceDrawer;
class SceneDrawer;
class TextRaster;

// The drawing service (stage 6 of the frame): every enabled camera in depth order, each into its
// viewport with the layers of its culling mask, then the interface canvases on top. Made and used
// with the GL 3.3 context current (the window owns the context); headless runs simply have none.
class Renderer : public EngineService {
 public:
  // Throws std::runtime_error when the shaders or the font cannot be had.
  Renderer();
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Where the game's screen lies in the drawable, in pixels from the bottom-left (the window
  // letterboxes a portrait game in a landscape window).
  void SetScreen(int x, int y, int width, int height);
  Vec4 screen() const { return screen_; }
  Vec2 screenSize() const { return {screen_.z, screen_.w}; }

  // Frees every GL object while the context is still current; the renderer draws nothing after.
  void ReleaseGl();
  // Off while nobody can see the screen (a minimised or hidden window): frames draw nothing and
  // the caches keep what they hold for when the window shows again.
  void SetDrawing(bool on) { drawing_ = on; }
  bool drawing() const { return drawing_; }

  void Draw(World& world) override;
  void EndFrame(World& world) override;

  // For tests and the benchmark.
  const SceneDrawer& scene() const { return *scene_; }
  const InterfaceDrawer& interface() const { return *interface_; }

 private:
  std::unique_ptr<GlResources> gl_;
  std::unique_ptr<TextRaster> text_;
  std::unique_ptr<SceneDrawer> scene_;
  std::unique_ptr<InterfaceDrawer> interface_;
  HeapTrim trim_;
  Vec4 screen_{0, 0, 540, 960};
  bool drawing_ = true;
};

}  // namespace wopple
