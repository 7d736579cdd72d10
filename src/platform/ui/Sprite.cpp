#include "platform/ui/Sprite.h"

#include "platform/ui/SvgLibrary.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <cstring>
#include <fstream>
#include <sstream>

namespace wopple {

namespace {

// The libraries, once a caller below has checked that they opened (Svg gives the reason if not).
const SvgLibrary& Lib() {
  std::string error;
  return *Svg(error);
}

struct HandleFree {
  void operator()(RsvgHandle* h) const { Lib().g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleFree>;
struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { Lib().cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

Handle ParseSvg(const std::string& bytes, std::string& error) {
  if (!Svg(error)) return nullptr;
  GError* gerror = nullptr;
  RsvgHandle* h = Lib().rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &gerror);
  if (!h) {
    error = std::string("not a readable SVG: ") + (gerror ? gerror->message : "unknown reason");
    if (gerror) Lib().g_error_free(gerror);
    return nullptr;
  }
  return Handle(h);
}

// The SVG's own size: width and height in absolute units, else its viewBox.
bool SvgSize(RsvgHandle* h, Vec2& size) {
  double w = 0, hgt = 0;
  if (Lib().rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hgt) && w > 0 && hgt > 0) {
    size = Vec2(static_cast<float>(w), static_cast<float>(hgt));
    return true;
  }
  gboolean hasW = false, hasH = false, hasBox = false;
  RsvgLength lw{}, lh{};
  RsvgRectangle box{};
  Lib().rsvg_handle_get_intrinsic_dimensions(h, &hasW, &lw, &hasH, &lh, &hasBox, &box);
  if (hasBox && box.width > 0 && box.height > 0) {
    size = Vec2(static_cast<float>(box.width), static_cast<float>(box.height));
    return true;
  }
  return false;
}

// A number in an SVG attribute with no unit or "px"; false for anything else.
bool PixelLength(const std::string& text, float& out) {
  const char* start = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(start, &end);
  if (end == start) return false;
  std::string unit(end);
  unit.erase(0, unit.find_first_not_of(" \t\r\n"));
  unit.erase(unit.find_last_not_of(" \t\r\n") + 1);
  if (!unit.empty() && unit != "px") return false;
  out = static_cast<float>(v);
  return v > 0;
}

// The size the root <svg> element gives, read from its attributes without parsing the drawing:
// loading the game's two hundred SVGs this way costs a scan of their first tag, where librsvg's
// parse of each whole document was a tenth of the start-up. Width and height in pixels, else the
// viewBox, as librsvg takes them; false when the root says it any other way (other units, no
// size, a tag that does not close) and the full parse must decide.
bool RootSvgSize(const std::string& bytes, Vec2& size) {
  size_t at = bytes.find("<svg");
  while (at != std::string::npos && at + 4 < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[at + 4])))
    at = bytes.find("<svg", at + 4);
  if (at == std::string::npos || (bytes.find("</svg>") == std::string::npos && bytes.find("/>", at) == std::string::npos))
    return false;
  std::map<std::string, std::string> attributes;
  size_t i = at + 4;
  for (;;) {
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
    if (i >= bytes.size()) return false;
    if (bytes[i] == '>' || bytes[i] == '/') break;
    const size_t nameStart = i;
    while (i < bytes.size() && bytes[i] != '=' && !std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
    const std::string name = bytes.substr(nameStart, i - nameStart);
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
    if (i >= bytes.size() || bytes[i] != '=') return false;
    ++i;
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
    if (i >= bytes.size() || (bytes[i] != '"' && bytes[i] != '\'')) return false;
    const char quote = bytes[i++];
    const size_t close = bytes.find(quote, i);
    if (close == std::string::npos) return false;
    attributes[name] = bytes.substr(i, close - i);
    i = close + 1;
  }
  const auto width = attributes.find("width"), height = attributes.find("height");
  if (width != attributes.end() && height != attributes.end()) {
    Vec2 wh;
    if (PixelLength(width->second, wh.x) && PixelLength(height->second, wh.y)) {
      size = wh;
      return true;
    }
    return false;  // other units: librsvg converts them
  }
  const auto box = attributes.find("viewBox");
  if (box == attributes.end()) return false;
  std::string numbers = box->second;
  std::replace(numbers.begin(), numbers.end(), ',', ' ');
  std::istringstream in(numbers);
  float x = 0, y = 0, w = 0, h = 0;
  if (!(in >> x >> y >> w >> h) || w <= 0 || h <= 0) return false;
  size = Vec2(w, h);
  return true;
}

// cairo reads PNGs from a stream; this one walks the bytes in memory.
struct PngReader {
  const std::string* bytes;
  size_t at = 0;
  static cairo_status_t Read(void* self, unsigned char* out, unsigned int length) {
    auto* r = static_cast<PngReader*>(self);
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->bytes->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
  }
};

Surface ParsePng(const std::string& bytes, std::string& error) {
  if (!Svg(error)) return nullptr;
  PngReader reader{&bytes};
  Surface s(Lib().cairo_image_surface_create_from_png_stream(&PngReader::Read, &reader));
  if (Lib().cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
    error = std::string("not a readable PNG: ") + Lib().cairo_status_to_string(Lib().cairo_surface_status(s.get()));
    return nullptr;
  }
  return s;
}

}  // namespace

std::shared_ptr<Sprite> SpriteFromBytes(std::string bytes, Sprite::Format format, std::filesystem::path path,
                                        std::string& error) {
  auto sprite = std::make_shared<Sprite>();
  sprite->path = std::move(path);
  sprite->format = format;
  if (format == Sprite::Format::Svg) {
    if (RootSvgSize(bytes, sprite->naturalSize)) {
      sprite->bytes = std::move(bytes);
      return sprite;  // the drawing itself is parsed when it is first rasterised
    }
    Handle h = ParseSvg(bytes, error);
    if (!h) return nullptr;
    if (!SvgSize(h.get(), sprite->naturalSize)) {
      error = "the SVG gives no size (no width and height, no viewBox)";
      return nullptr;
    }
  } else {
    Surface s = ParsePng(bytes, error);
    if (!s) return nullptr;
    sprite->naturalSize = Vec2(static_cast<float>(Lib().cairo_image_surface_get_width(s.get())),
                               static_cast<float>(Lib().cairo_image_surface_get_height(s.get())));
  }
  sprite->bytes = std::move(bytes);
  return sprite;
}

std::shared_ptr<void> LoadSprite(const std::filesystem::path& file, std::string& error) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  Sprite::Format format;
  if (ext == ".svg") format = Sprite::Format::Svg;
  else if (ext == ".png") format = Sprite::Format::Png;
  else {
    error = "a sprite must be .svg or .png, not '" + ext + "'";
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return nullptr;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  return SpriteFromBytes(std::move(bytes).str(), format, file, error);
}

bool CheckSprite(const Sprite& sprite, std::string& error) {
  if (sprite.format == Sprite::Format::Svg) return ParseSvg(sprite.bytes, error) != nullptr;
  return ParsePng(sprite.bytes, error) != nullptr;
}

std::string SpriteRasteriserVersion() {
  // Bump the last figure when the pixels RasterizeSprite makes change for the same libraries.
  return SvgLibraryVersion() + ", straight RGBA 1";
}

std::vector<uint8_t> RasterizeSprite(const Sprite& sprite, int width, int height, std::string& error) {
  if (width <= 0 || height <= 0 || sprite.naturalSize.x <= 0 || sprite.naturalSize.y <= 0) {
    error = "nothing to draw at " + std::to_string(width) + "x" + std::to_string(height);
    return {};
  }
  if (!Svg(error)) return {};
  Surface target(Lib().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_t* cr = Lib().cairo_create(target.get());
  // Stretched to the whole target, as the element's rectangle asks.
  Lib().cairo_scale(cr, width / static_cast<double>(sprite.naturalSize.x), height / static_cast<double>(sprite.naturalSize.y));
  bool ok = true;
  if (sprite.format == Sprite::Format::Svg) {
    Handle h = ParseSvg(sprite.bytes, error);
    const RsvgRectangle viewport{0, 0, sprite.naturalSize.x, sprite.naturalSize.y};
    GError* gerror = nullptr;
    ok = h && Lib().rsvg_handle_render_document(h.get(), cr, &viewport, &gerror);
    if (gerror) {
      error = std::string("cannot draw the SVG: ") + gerror->message;
      Lib().g_error_free(gerror);
    }
  } else {
    Surface png = ParsePng(sprite.bytes, error);
    ok = png != nullptr;
    if (ok) {
      Lib().cairo_set_source_surface(cr, png.get(), 0, 0);
      Lib().cairo_pattern_set_filter(Lib().cairo_get_source(cr), CAIRO_FILTER_GOOD);
      Lib().cairo_paint(cr);
    }
  }
  Lib().cairo_destroy(cr);
  if (!ok) return {};
  Lib().cairo_surface_flush(target.get());
  // cairo keeps premultiplied native-endian ARGB words; the drawer wants straight RGBA bytes.
  std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const unsigned char* data = Lib().cairo_image_surface_get_data(target.get());
  const int stride = Lib().cairo_image_surface_get_stride(target.get());
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      uint8_t* o = &out[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      auto straight = [a](uint32_t c) { return static_cast<uint8_t>(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0); };
      o[0] = straight((p >> 16) & 0xff);
      o[1] = straight((p >> 8) & 0xff);
      o[2] = straight(p & 0xff);
      o[3] = static_cast<uint8_t>(a);
    }
  }
  return out;
}

bool SpriteRasteriserOpened() { return SvgLibraryTried(); }

}  // namespace wopple
