#include "platform/render/Renderer.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include "platform/render/GlResources.h"
#include "platform/render/InterfaceDrawer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/TextRaster.h"

namespace wopple {

namespace {
// What making the pictures of panels not yet shown may add to a frame: at 540x960 on the
// software rasteriser about half a millisecond as a rule and 4 at most (a glyph is a few tens of
// microseconds; a big sprite's upload can wait for the frame's drawing).
constexpr InterfaceDrawer::WarmBudget kWarmBudget{4, 64 * 1024};
}  // namespace

Renderer::Renderer()
    : gl_(std::make_unique<GlResources>()),
      text_(std::make_unique<TextRaster>()),
      scene_(std::make_unique<SceneDrawer>(*gl_, *text_)),
      interface_(std::make_unique<InterfaceDrawer>(*gl_, *text_)) {}

Renderer::~Renderer() = default;

void Renderer::SetScreen(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) {
    spdlog::warn("screen of {}x{} pixels ignored", width, height);
    return;
  }
  screen_ = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::ReleaseGl() {
  interface_.reset();
  scene_.reset();
  gl_.reset();
}

void Renderer::Draw(World& world) {
  if (!gl_ || !drawing_) return;
  scene_->Draw(world, screen_);
  const auto x = static_cast<GLint>(screen_.x), y = static_cast<GLint>(screen_.y);
  const auto w = static_cast<GLsizei>(screen_.z), h = static_cast<GLsizei>(screen_.w);
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  interface_->Draw(world, screenSize());
  scene_->DrawOverInterface(screen_);
  interface_->Warm(world, screenSize(), kWarmBudget);
  glDisable(GL_SCISSOR_TEST);
  if (const GLenum e = glGetError(); e != GL_NO_ERROR) spdlog::error("GL error 0x{:x} while drawing", e);
}

void Renderer::EndFrame(World&) {
  if (!gl_) return;
  if (drawing_) {  // a hidden window keeps its caches as they are
    scene_->EndFrame();
    interface_->EndFrame();
    text_->EndFrame();
  }
  gl_->Collect();
  trim_.After(scene_->texts().bytesFreed() + interface_->atlas().bytesFreed());
}

}  // namespace wopple
