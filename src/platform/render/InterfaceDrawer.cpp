#include "platform/render/InterfaceDrawer.h"

#include <cmath>
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "platform/engine/GameObject.h"
#include "platform/render/GlResources.h"
#include "platform/render/Shaders.h"
#include "platform/render/TextRaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILayout.h"

namespace wopple {

namespace {

constexpr int kMaxRasterSide = 4096;

// Pixels per own unit along the element's x and y on screen.
Vec2 PixelScale(const Mat3& toScreen) { return {glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1]))}; }

int PixelSide(float units, float scale) {
  return std::clamp(static_cast<int>(std::ceil(units * scale - 0.01f)), 0, kMaxRasterSide);
}

StreamVertex ScreenVertex(const Mat3& toScreen, Vec2 own, Vec2 uv, const Color& c) {
  return {Vec3(TransformPoint(toScreen, own), 0), uv, c};
}

}  // namespace

InterfaceDrawer::InterfaceDrawer(GlResources& gl, TextRaster& text)
    : gl_(gl), textRaster_(text), program_("interface", shaders::kInterfaceVertex, shaders::kInterfaceFragment) {}

void InterfaceDrawer::Draw(const World& world, Vec2 screenPixels) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  program_.Set("uScreen", screenPixels);
  program_.Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  ForEachUIElement(world, screenPixels, [&](const UIElement& e) {
    for (const auto& c : e.object->components()) {
      if (!c->enabled()) continue;
      if (auto* image = dynamic_cast<const Image*>(c.get())) DrawImage(*image, e);
      else if (auto* text = dynamic_cast<const Text*>(c.get())) DrawText(*text, e);
    }
  });
}

void InterfaceDrawer::DrawImage(const Image& image, const UIElement& e) {
  const std::vector<UIVertex> mesh = BuildImageMesh(image, e.local);
  if (mesh.empty() || image.color().a <= 0) return;
  GLuint texture = gl_.white();
  if (image.sprite) {
    // Rasterise at the size the whole sprite covers on screen, so a changing fill reuses it.
    Vec2 units = e.local.size();
    const Vec2 natural = image.sprite->naturalSize;
    if (image.preserveAspect && natural.x > 0 && natural.y > 0)
      units = natural * std::min(units.x / natural.x, units.y / natural.y);
    const Vec2 scale = PixelScale(e.toScreen);
    const int w = PixelSide(units.x, scale.x), h = PixelSide(units.y, scale.y);
    if (w == 0 || h == 0) return;
    const Sprite& sprite = *image.sprite;
    const RasterTexture& t =
        sprites_.Get(fmt::format("{}|{}x{}", static_cast<const void*>(&sprite), w, h), image.sprite, [&] {
          std::string error;
          TextPixels p{w, h, RasterizeSprite(sprite, w, h, error)};
          if (p.rgba.empty()) spdlog::error("{}: cannot draw its sprite: {}", image.gameObject().name(), error);
          return p;
        });
    if (!t.id) return;
    texture = t.id;
  }
  std::vector<StreamVertex> vertices;
  vertices.reserve(mesh.size());
  // Sprite rows are uploaded top first, the mesh's v runs up.
  for (const UIVertex& v : mesh)
    vertices.push_back(ScreenVertex(e.toScreen, v.position, {v.uv.x, 1 - v.uv.y}, image.color()));
  glBindTexture(GL_TEXTURE_2D, texture);
  gl_.DrawStream(vertices);
}

void InterfaceDrawer::DrawText(const Text& text, const UIElement& e) {
  if (text.text().empty() || text.color().a <= 0) return;
  const Vec2 scale = PixelScale(e.toScreen);
  const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize() * scale.y)));
  const int wrap = PixelSide(e.local.size().x, scale.x);
  const float h = HorizontalPlace(text.alignment);
  const auto align = h < 0.25f ? TextRaster::Align::Left : h > 0.75f ? TextRaster::Align::Right : TextRaster::Align::Center;
  const RasterTexture& t =
      texts_.Get(fmt::format("{}|{}|{}|{}", pixelSize, static_cast<int>(align), wrap, text.text()), nullptr,
                 [&] { return textRaster_.Render(text.text(), pixelSize, false, align, wrap); });
  if (!t.id) return;
  // The text block in own units, placed in the rectangle by the alignment.
  const Vec2 size{t.width / scale.x, t.height / scale.y};
  Vec2 origin = e.local.min + (e.local.size() - size) * Vec2(h, VerticalPlace(text.alignment));
  // Whole pixels keep unrotated glyphs sharp.
  const Mat3& m = e.toScreen;
  if (std::abs(m[0][1]) < 1e-4f && std::abs(m[1][0]) < 1e-4f) {
    const Vec2 onScreen = TransformPoint(m, origin);
    origin += (glm::round(onScreen) - onScreen) / scale;
  }
  const Color& c = text.color();
  const Vec2 p0 = origin, p1 = origin + size;
  const std::vector<StreamVertex> quad = {
      ScreenVertex(m, {p0.x, p0.y}, {0, 1}, c), ScreenVertex(m, {p1.x, p0.y}, {1, 1}, c),
      ScreenVertex(m, {p1.x, p1.y}, {1, 0}, c), ScreenVertex(m, {p0.x, p0.y}, {0, 1}, c),
      ScreenVertex(m, {p1.x, p1.y}, {1, 0}, c), ScreenVertex(m, {p0.x, p1.y}, {0, 0}, c)};
  glBindTexture(GL_TEXTURE_2D, t.id);
  gl_.DrawStream(quad);
}

void InterfaceDrawer::EndFrame() {
  texts_.EndFrame();
  sprites_.EndFrame();
}

}  // namespace wopple
