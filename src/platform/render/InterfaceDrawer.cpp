#include "platform/render/InterfaceDrawer.h"

#include <algorithm>
#include <cmath>
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>
#include <tuple>

#include "platform/engine/GameObject.h"
#include "platform/render/ExpireUnused.h"
#include "platform/render/Shaders.h"
#include "platform/render/SpritePixels.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILayout.h"

namespace wopple {

namespace {

constexpr int kMaxRasterSide = 4096;
constexpr int kKeepFrames = 120;
constexpr int kKeepSizesFrames = 60 * 60;  // what elements were drawn at: a few bytes each
// A page out of view stays half a minute, so a panel that shows again (after a run, a dialog
// opened anew) finds its sprites and glyphs where they were.
constexpr int kKeepPageFrames = 30 * 60;
// How often a warm-up that found nothing to make looks again.
constexpr int kWarmLookFrames = 90;  // within the layouts' keep time
// Draws in a row at one size before an element counts as at rest: an entry's overshoot turns
// back through sizes it keeps for a frame or two.
constexpr int kSettleDraws = 2;
// How long a motion counts as an entry (a panel's takes half a second, its rows a little more);
// past that it is a pulse or a spin, which may go on for good.
constexpr int kEntryFrames = 90;
// How far past its resting size a moving element still draws from its resting raster (an
// entry's overshoot, a pulse); smaller, it always does.
constexpr float kOverRest = 1.5f;
// The share of the screen from which a plain colour is drawn flat, in a call of its own.
constexpr float kFlatShare = 0.25f;

// Pixels per own unit along the element's x and y on screen.
Vec2 PixelScale(const Mat3& toScreen) { return {glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1]))}; }

int PixelSide(float units, float scale) {
  return std::clamp(static_cast<int>(std::ceil(units * scale - 0.01f)), 0, kMaxRasterSide);
}

// A size rounded up to a half octave (1 or 1.5 times a power of two), and at least 8: what a
// moving element is rasterised at, so its motion passes through a few sizes and they fit the
// atlas together (a growth from nothing passes through the smallest sizes in a frame or two,
// and which of them it meets follows the frame times).
int Bucket(int n) {
  if (n <= 8) return 8;
  int p = 8;
  while (p * 2 <= n) p *= 2;
  for (int q = 4; q <= 8; q += 2)
    if (p * q / 4 >= n) return std::min(p * q / 4, kMaxRasterSide);
  return std::min(p * 2, kMaxRasterSide);
}

// The size a moving element draws from: the first of its size's bucket and the next ones, up to
// twice its size, that `made` says is there already, else its size's bucket. A motion whose frames
// fall otherwise than last time (the frame times differ) then finds what the last one made.
template <class Made>
int MovingSize(float exact, Made&& made) {
  const int first = Bucket(static_cast<int>(std::ceil(exact - 0.01f)));
  for (int b = first; static_cast<float>(b) <= 2 * exact && b < kMaxRasterSide; b = Bucket(b + 1))
    if (made(b)) return b;
  return first;
}

// The sides of a picture `onScreen` big rasterised with its longer side `bucket` pixels (the
// other side in proportion, so the two fall into buckets together).
std::pair<int, int> BucketSides(Vec2 onScreen, int bucket) {
  const float k = static_cast<float>(bucket) / std::max(onScreen.x, onScreen.y);
  return {std::max(1, PixelSide(onScreen.x, k)), std::max(1, PixelSide(onScreen.y, k))};
}

// Whether a moving element this big (its longer side, its glyph size) draws from the raster of
// what it rested at (zero: it never has).
bool FromRest(float now, float rest) { return rest > 0 && now <= kOverRest * rest; }

std::string LayoutKey(const std::string& text, int pixelSize, TextRaster::Face face, TextRaster::Align align, int wrap) {
  return fmt::format("{}|{}|{}|{}|{}", pixelSize, static_cast<int>(face), static_cast<int>(align), wrap, text);
}

std::string SpriteKey(const Sprite& sprite, int w, int h) {
  return fmt::format("s|{}|{}x{}", static_cast<const void*>(&sprite), w, h);
}

bool IsDigit(uint32_t codepoint) { return codepoint >= '0' && codepoint <= '9'; }

std::string GlyphKey(int size, TextRaster::Face face, uint32_t codepoint) {
  return fmt::format("g|{}|{}|{}", size, static_cast<int>(face), codepoint);
}

// The size in screen pixels the whole sprite covers, so a changing fill reuses its raster.
Vec2 SpriteOnScreen(const Image& image, const UIElement& e) {
  Vec2 units = e.local.size();
  const Vec2 natural = image.sprite->naturalSize;
  if (image.preserveAspect && natural.x > 0 && natural.y > 0)
    units = natural * std::min(units.x / natural.x, units.y / natural.y);
  return units * PixelScale(e.toScreen);
}

std::pair<int, int> SpritePixels(const Image& image, const UIElement& e) {
  const Vec2 onScreen = SpriteOnScreen(image, e);
  return {PixelSide(onScreen.x, 1), PixelSide(onScreen.y, 1)};
}

TextRaster::Align AlignOf(const Text& text) {
  const float h = HorizontalPlace(text.alignment);
  return h < 0.25f ? TextRaster::Align::Left : h > 0.75f ? TextRaster::Align::Right : TextRaster::Align::Center;
}

// The glyph size a text takes at rest: its font size in screen pixels.
float ExactGlyphSize(const Text& text, Vec2 scale) { return std::max(1.0f, text.fontSize() * scale.y); }

StreamVertex ScreenVertex(const Mat3& toScreen, Vec2 own, Vec2 uv, const Color& c) {
  return {Vec3(TransformPoint(toScreen, own), 0), uv, c};
}

// The screen pixels a plain image's triangles cover (their own area scaled, overlaps counted twice).
float PlainArea(const std::vector<UIVertex>& mesh, const Mat3& toScreen) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
    const Vec2 a = TransformPoint(toScreen, mesh[i].position), b = TransformPoint(toScreen, mesh[i + 1].position),
               c = TransformPoint(toScreen, mesh[i + 2].position);
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

}  // namespace

InterfaceDrawer::InterfaceDrawer(GlResources& gl, TextRaster& text)
    : gl_(gl),
      textRaster_(text),
      program_("interface", shaders::kInterfaceVertex, shaders::kInterfaceFragment),
      flatProgram_("interface flat", shaders::kInterfaceVertex, shaders::kPlainFragment) {}

std::vector<StreamVertex>& InterfaceDrawer::Into(GLuint texture, bool flat) {
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().flat != flat)
    batches_.push_back({texture, vertices_.size(), 0, flat});
  return vertices_;
}

void InterfaceDrawer::Draw(const World& world, Vec2 screenPixels) {
  vertices_.clear();
  batches_.clear();
  screen_ = screenPixels;
  // A page holds two screens' width and a good half screen's height of sprites: a panel's
  // sprites and texts usually share one (a run's whole interface fills some 270 rows at 540x960
  // and 940 at 1080x1920). The driver clears a page's whole texture when it is made, so a page
  // much taller than what is drawn on it would be memory spent for nothing.
  const int side = std::max(screenPixels.x, screenPixels.y) <= 1024 ? 512 : 1024;
  atlas_.SetPageSize(2048, side);
  ForEachUIElement(world, screenPixels, [&](const UIElement& e) {
    for (const auto& c : e.object->components()) {
      if (!c->enabled()) continue;
      if (auto* image = dynamic_cast<const Image*>(c.get())) DrawImage(*image, e);
      else if (auto* text = dynamic_cast<const Text*>(c.get())) DrawText(*text, e);
    }
  });
  for (Batch& b : batches_)
    b.count = (&b == &batches_.back() ? vertices_.size() : (&b + 1)->first) - b.first;
  std::erase_if(batches_, [](const Batch& b) { return b.count == 0; });
  // Quads with no picture drawn before any picture (a shade under a panel) take the white of the
  // page the next one draws from, so they join its batch.
  if (!batches_.empty() && batches_.front().texture == 0 && !batches_.front().flat) {
    const GLuint next = batches_.size() > 1 ? batches_[1].texture : 0;
    const AtlasRegion white = atlas_.White(next);
    for (size_t i = 0; i < batches_.front().count; ++i) vertices_[i].uv = white.uvMin;
    batches_.front().texture = white.texture;
    if (next == white.texture) {
      batches_[1].first = 0;
      batches_[1].count += batches_.front().count;
      batches_.erase(batches_.begin());
    }
  }
  if (batches_.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  gl_.FillStream(vertices_);
  GlProgram* used = nullptr;
  for (const Batch& b : batches_) {
    GlProgram& program = b.flat ? flatProgram_ : program_;
    if (&program != used) {
      used = &program;
      program.Use();
      program.Set("uScreen", screenPixels);
      if (!b.flat) program.Set("uTexture", 0);
    }
    if (!b.flat) glBindTexture(GL_TEXTURE_2D, b.texture);
    gl_.DrawStreamPart(b.first, b.count);
  }
}

InterfaceDrawer::Seen& InterfaceDrawer::Track(const Graphic& element, Vec2 size) {
  auto [it, added] = seen_.try_emplace(element.serial(), Seen{size, Vec2(0), frame_, 0});
  Seen& s = it->second;
  // Against the last time it was drawn, however long ago: a pulse that shows again mid-swing
  // is still moving, a panel that shows again as it was is at rest.
  const bool changed = !added && glm::any(glm::greaterThan(glm::abs(s.size - size), Vec2(1e-3f)));
  // A motion begins when it starts, or when what moves shows again (a dialog's pulse, reopened,
  // is an entry again).
  if (changed && (!s.moving || s.lastUsed + 1 < frame_)) s.movingSince = frame_;
  s.still = changed ? 0 : std::min(s.still + 1, kSettleDraws);
  s.size = size;
  s.lastUsed = frame_;
  // First seen it draws at its size, as a panel shown at rest does; what it rests at is known
  // once it has held still a few draws (a dialog may first show at the size it grows from).
  s.moving = !added && s.still < kSettleDraws;
  s.firstSight = added;
  if (s.still == kSettleDraws) s.rest = size;
  return s;
}

bool InterfaceDrawer::Entering(const Seen& seen) const {
  return seen.moving && frame_ - seen.movingSince < kEntryFrames;
}

bool InterfaceDrawer::DrawnNow(const Graphic& element) const {
  const auto it = seen_.find(element.serial());
  return it != seen_.end() && it->second.lastUsed == frame_;
}

bool InterfaceDrawer::MovingNow(const Graphic& element) const {
  const auto it = seen_.find(element.serial());
  return it != seen_.end() && it->second.lastUsed == frame_ && it->second.moving;
}

std::pair<int, int> InterfaceDrawer::MovingSides(const Sprite& sprite, Vec2 onScreen, const Seen& seen) const {
  if (seen.still > 0) return seen.drawnAt;  // holding still a moment: as it was drawn
  const float longer = std::max(onScreen.x, onScreen.y);
  if (FromRest(longer, std::max(seen.rest.x, seen.rest.y)))
    return {std::max(1, PixelSide(seen.rest.x, 1)), std::max(1, PixelSide(seen.rest.y, 1))};
  auto sidesAt = [&](int b) { return BucketSides(onScreen, b); };
  return sidesAt(MovingSize(longer, [&](int b) {
    const auto at = sidesAt(b);
    return atlas_.Has(SpriteKey(sprite, at.first, at.second));
  }));
}

bool InterfaceDrawer::Available(const Sprite& sprite, int w, int h) {
  const std::string key = SpriteKey(sprite, w, h);
  if (atlas_.Has(key)) return true;
  // The disk gains a size only when this game makes it (which takes it off this list): a size
  // once found missing is not looked for again (a picture resting at such a size asks every frame).
  if (notKept_.contains(key)) return false;
  if (SpritePixelsKept(sprite, w, h)) return true;
  notKept_.insert(key);
  return false;
}

std::pair<int, int> InterfaceDrawer::KeptSides(const Sprite& sprite, Vec2 onScreen, std::pair<int, int> exact) {
  const float longer = std::max(onScreen.x, onScreen.y);
  auto sidesAt = [&](int b) { return BucketSides(onScreen, b); };
  auto available = [&](int b) {
    const auto at = sidesAt(b);
    return Available(sprite, at.first, at.second);
  };
  const int b = MovingSize(longer, available);
  return available(b) ? sidesAt(b) : exact;
}

void InterfaceDrawer::DrawImage(const Image& image, const UIElement& e) {
  const std::vector<UIVertex> mesh = BuildImageMesh(image, e.local);
  if (mesh.empty() || image.color().a <= 0) return;
  const GLuint previous = batches_.empty() ? 0 : batches_.back().texture;
  AtlasRegion region;  // none: no texture coordinates
  bool flat = false;
  if (image.sprite) {
    auto [w, h] = SpritePixels(image, e);
    if (w == 0 || h == 0) return;
    // Moving, it takes its exact size when that is there already, else the size it rested at
    // (what an entry ends at, and so what its last opening left), else a bucket of its longer
    // side (the other side in proportion, so the two fall into buckets together). A motion
    // whose frames fall otherwise than the last one's then makes nothing.
    const Vec2 onScreen = SpriteOnScreen(image, e);
    Seen& seen = Track(image, onScreen);
    if (seen.moving && !atlas_.Has(SpriteKey(*image.sprite, w, h)))
      std::tie(w, h) = MovingSides(*image.sprite, onScreen, seen);
    else if ((seen.firstSight || !SpriteRasteriserOpened()) && !Available(*image.sprite, w, h))
      std::tie(w, h) = KeptSides(*image.sprite, onScreen, {w, h});
    seen.drawnAt = {w, h};
    atlas_.DrawingMotion(Entering(seen));
    region = SpriteRegion(image, w, h);
    atlas_.DrawingMotion(false);
    if (!region.texture) return;
  } else if (PlainArea(mesh, e.toScreen) >= kFlatShare * screen_.x * screen_.y) {
    flat = true;
  } else if (previous) {
    region = atlas_.White(previous);
  }  // else the white of the page the next picture draws from, once that is known
  std::vector<StreamVertex>& out = Into(region.texture, flat);
  const Vec2 span = region.uvMax - region.uvMin;
  // Sprite rows are stored top first, the mesh's v runs up.
  for (const UIVertex& v : mesh)
    out.push_back(ScreenVertex(e.toScreen, v.position, region.uvMin + Vec2(v.uv.x, 1 - v.uv.y) * span, image.color()));
}

const TextRaster::Layout& InterfaceDrawer::LayoutOf(const std::string& text, int pixelSize, TextRaster::Face face,
                                                    TextRaster::Align align, int wrap) {
  auto [it, added] = layouts_.try_emplace(LayoutKey(text, pixelSize, face, align, wrap));
  if (added) it->second.layout = textRaster_.LayOut(text, pixelSize, face, align, wrap);
  it->second.lastUsed = frame_;
  return it->second.layout;
}

void InterfaceDrawer::DrawText(const Text& text, const UIElement& e) {
  if (text.text().empty() || text.color().a <= 0) return;
  const Vec2 scale = PixelScale(e.toScreen);
  const float exact = ExactGlyphSize(text, scale);
  int pixelSize = std::max(1, static_cast<int>(std::lround(exact)));
  float k = 1;  // screen pixels per glyph pixel
  const float h = HorizontalPlace(text.alignment);
  const TextRaster::Align align = AlignOf(text);
  const TextRaster::Face face = TextRaster::FaceOf(text.face());
  // Moving, it takes its exact size when its glyphs are there already, else the size it rested
  // at (making there what a new text lacks, which its rest needs too), else its size's bucket.
  // Tracked by its glyph size in pixels: its scale alone would hold still, to a thousandth, over
  // an overshoot's turn.
  Seen& seen = Track(text, Vec2(exact));
  if (seen.moving) {
    auto ready = [&](int size) {
      const float at = exact / static_cast<float>(size);
      const TextRaster::Layout& l = LayoutOf(text.text(), size, face, align, PixelSide(e.local.size().x, scale.x / at));
      return std::all_of(l.glyphs.begin(), l.glyphs.end(),
                         [&](const auto& g) { return atlas_.Has(GlyphKey(size, face, g.codepoint)); });
    };
    if (!ready(pixelSize)) {
      if (seen.still > 0) pixelSize = seen.drawnAt.first;  // holding still a moment: as it was drawn
      else if (FromRest(exact, seen.rest.y)) pixelSize = std::max(1, static_cast<int>(std::lround(seen.rest.y)));
      else pixelSize = MovingSize(exact, ready);
      k = exact / static_cast<float>(pixelSize);
    }
  }
  seen.drawnAt = {pixelSize, pixelSize};
  const int wrap = PixelSide(e.local.size().x, scale.x / k);
  const TextRaster::Layout& layout = LayoutOf(text.text(), pixelSize, face, align, wrap);
  if (layout.glyphs.empty()) return;
  // Own units per glyph pixel; the text block placed in the rectangle by the alignment.
  const Vec2 unit = Vec2(k) / scale;
  const Vec2 size = Vec2(static_cast<float>(layout.width), static_cast<float>(layout.height)) * k / scale;
  Vec2 origin = e.local.min + (e.local.size() - size) * Vec2(h, VerticalPlace(text.alignment));
  // Whole pixels keep unrotated glyphs sharp.
  const Mat3& m = e.toScreen;
  if (std::abs(m[0][1]) < 1e-4f && std::abs(m[1][0]) < 1e-4f) {
    const Vec2 onScreen = TransformPoint(m, origin);
    origin += (glm::round(onScreen) - onScreen) / scale;
  }
  const float top = origin.y + size.y;
  const Color& c = text.color();
  atlas_.DrawingMotion(Entering(seen));
  for (const TextRaster::PlacedGlyph& g : layout.glyphs) {
    const AtlasRegion r = GlyphRegion(g.codepoint, pixelSize, face);
    if (!r.texture) continue;
    const Vec2 p0{origin.x + static_cast<float>(g.x) * unit.x, top - static_cast<float>(g.y + r.height) * unit.y};
    const Vec2 p1{p0.x + static_cast<float>(r.width) * unit.x, top - static_cast<float>(g.y) * unit.y};
    std::vector<StreamVertex>& out = Into(r.texture);
    const StreamVertex a = ScreenVertex(m, {p0.x, p0.y}, {r.uvMin.x, r.uvMax.y}, c);
    const StreamVertex b = ScreenVertex(m, {p1.x, p0.y}, {r.uvMax.x, r.uvMax.y}, c);
    const StreamVertex d = ScreenVertex(m, {p1.x, p1.y}, {r.uvMax.x, r.uvMin.y}, c);
    const StreamVertex f = ScreenVertex(m, {p0.x, p1.y}, {r.uvMin.x, r.uvMin.y}, c);
    out.insert(out.end(), {a, b, d, a, d, f});
  }
  atlas_.DrawingMotion(false);
}

AtlasRegion InterfaceDrawer::SpriteRegion(const Image& image, int w, int h) {
  const Sprite& sprite = *image.sprite;
  const std::string key = SpriteKey(sprite, w, h);
  return atlas_.Get(key, image.sprite, [&] {
    ++spriteRasterisations_;
    notKept_.erase(key);  // kept on disk once made
    std::string error;
    TextPixels p{w, h, CachedSpritePixels(sprite, w, h, error)};
    if (p.rgba.empty()) spdlog::error("{}: cannot draw its sprite: {}", image.gameObject().name(), error);
    return p;
  }, image.ownTexture);
}

AtlasRegion InterfaceDrawer::GlyphRegion(uint32_t codepoint, int pixelSize, TextRaster::Face face) {
  auto make = [&](uint32_t c) {
    return [this, c, pixelSize, face] {
      ++glyphRasterisations_;
      return textRaster_.Glyph(c, pixelSize, face);
    };
  };
  const std::string key = GlyphKey(pixelSize, face, codepoint);
  const uint64_t made = glyphRasterisations_;
  const AtlasRegion region = atlas_.Get(key, nullptr, make(codepoint));
  // A number's digits change while it is shown (the score, a count, the mission's number): a
  // digit made at a size (its first, or made again where gathering took it) brings the other
  // nine onto its page, so a later number makes and uploads nothing.
  if (IsDigit(codepoint) && glyphRasterisations_ != made) {
    const bool ahead = atlas_.makingAhead();
    atlas_.MakingAhead(true);
    for (uint32_t c = '0'; c <= '9'; ++c)
      if (c != codepoint) atlas_.MakeBeside(key, GlyphKey(pixelSize, face, c), make(c));
    atlas_.MakingAhead(ahead);
  }
  return region;
}

void InterfaceDrawer::Warm(const World& world, Vec2 screenPixels, WarmBudget budget) {
  // Once a walk found nothing to make, look again only now and then: texts change, panels
  // are made.
  if (warmIdle_ && frame_ % kWarmLookFrames != 0) return;
  // Past 1024 pixels the panels' resting pictures fill the first page, and what a run and the
  // menus draw then spreads over more pages than the budget holds: there drawing makes them.
  if (std::max(screenPixels.x, screenPixels.y) > 1024) return;
  bool left = false;  // something was left for the next frame
  int made = 0;  // at least one a frame, however big, so the warm-up ends
  int madePixels = 0;
  // It only fills the room left on the first page: a page more for it would leave drawing short
  // of its budget and have it empty pages in use. What drawing makes later (new digits of the
  // score, notices) may then go to another page; the atlas gathers a picture that stays spread
  // over pages onto one of them.
  auto warm = [&](const std::string& key, int w, int h, auto&& make) {
    if (atlas_.Has(key) || !warmed_.insert(key).second) return;
    if (atlas_.sharedPages() > 1 || !atlas_.Fits(w, h)) {
      warmed_.erase(key);
      return;
    }
    if (left || (made > 0 && (made >= budget.rasters || madePixels + w * h > budget.pixels))) {
      warmed_.erase(key);
      left = true;
      return;
    }
    make();
    ++made;
    madePixels += w * h;
    ++warmRasterisations_;
  };
  atlas_.MakingAhead(true);
  for (const Canvas* canvas : CanvasesInDrawOrder(world))
    ForEachUIElementShownOrNot(*canvas, screenPixels, [&](const UIElement& e) {
      if (left) return;
      for (const auto& c : e.object->components()) {
        // A pulse or a motion on screen passes through sizes it never rests at: drawing makes
        // its size buckets, and sizes made here would only fill the page. A picture on screen
        // draws what it needs: one first seen mid-motion drew from a size kept on disk, and its
        // own size now would make what nothing rests at.
        if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->sprite) {
          if (DrawnNow(*image)) continue;
          // Named locals: clang 14 cannot capture a structured binding.
          const auto pixels = SpritePixels(*image, e);
          const int w = pixels.first, h = pixels.second;
          if (w > 0 && h > 0) warm(SpriteKey(*image->sprite, w, h), w, h, [&] { SpriteRegion(*image, w, h); });
        } else if (auto* text = dynamic_cast<const Text*>(c.get()); text && !text->text().empty()) {
          if (MovingNow(*text)) continue;
          const Vec2 scale = PixelScale(e.toScreen);
          const int pixelSize = std::max(1, static_cast<int>(std::lround(ExactGlyphSize(*text, scale))));
          const TextRaster::Face face = TextRaster::FaceOf(text->face());
          const TextRaster::Layout& layout =
              LayoutOf(text->text(), pixelSize, face, AlignOf(*text), PixelSide(e.local.size().x, scale.x));
          // A glyph is at most about its size square; a digit brings the other nine.
          for (const TextRaster::PlacedGlyph& g : layout.glyphs)
            warm(GlyphKey(pixelSize, face, g.codepoint), pixelSize * 2, pixelSize * 2 * (IsDigit(g.codepoint) ? 10 : 1),
                 [&] { GlyphRegion(g.codepoint, pixelSize, face); });
        }
      }
    });
  atlas_.MakingAhead(false);
  warmIdle_ = !left;
}

void InterfaceDrawer::EndFrame() {
  atlas_.EndFrame(kKeepFrames, kKeepPageFrames);
  ++frame_;
  ExpireUnused(seen_, frame_, kKeepSizesFrames, [](Seen&) {});
  ExpireUnused(layouts_, frame_, kKeepFrames, [](CachedLayout&) {});
}

}  // namespace wopple
