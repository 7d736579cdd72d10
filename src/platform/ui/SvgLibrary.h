#pragma once
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <string>

namespace wopple {

// librsvg and cairo opened when a sprite is first parsed or rasterised, not when the game starts:
// a game whose sprites all come from the pixel cache on disk never touches their code, some
// 5 MiB of pages with the libraries they pull in (pango, gio, libxml2, ICU, pixman). The
// functions keep their own names, called through this table.
struct SvgLibrary {
#define WOPPLE_SVG_FUNCTIONS(X)                                                                    \
  X(rsvg_handle_new_from_data) X(rsvg_handle_get_intrinsic_size_in_pixels)                          \
  X(rsvg_handle_get_intrinsic_dimensions) X(rsvg_handle_render_document) X(g_object_unref)          \
  X(g_error_free) X(cairo_create) X(cairo_destroy) X(cairo_get_source) X(cairo_image_surface_create) \
  X(cairo_image_surface_create_from_png_stream) X(cairo_image_surface_get_data)                     \
  X(cairo_image_surface_get_height) X(cairo_image_surface_get_stride) X(cairo_image_surface_get_width) \
  X(cairo_paint) X(cairo_pattern_set_filter) X(cairo_scale) X(cairo_set_source_surface)             \
  X(cairo_status_to_string) X(cairo_surface_destroy) X(cairo_surface_flush) X(cairo_surface_status) \
  X(cairo_version_string)
#define WOPPLE_SVG_POINTER(name) decltype(&::name) name = nullptr;
  WOPPLE_SVG_FUNCTIONS(WOPPLE_SVG_POINTER)
#undef WOPPLE_SVG_POINTER
};

// What the libraries' pixels depend on, found without opening them: the versions the game was
// built with, and the size and time of the library files where the loader finds them beside
// the C library (a library updated under an installed game changes them).
std::string SvgLibraryVersion();

// Whether the libraries have been opened (or tried) in this process: a start whose sprites all
// came from the disk has not.
bool SvgLibraryTried();

// The libraries, opened on the first call; nullptr with the reason in `error` when they cannot
// be opened (the game then draws no sprites and says why).
const SvgLibrary* Svg(std::string& error);

}  // namespace wopple
