/*
 * Encodes RGB pictures as PNG, to memory or to a file. EncodePng and WritePng both test the
 * picture with Complete, then fill in a Sink and share Encode, whose output libpng passes to
 * WriteBytes. File errors are noted in the sink and turn into Encode's result at the end, on which
 * WritePng renames or removes its temporary file.
 */
#include "platform/capture/Png.h"

#include <png.h>

#include <cstdio>
#include <system_error>

namespace wopple {

namespace {

// A screen picture is flat colour and gradients: level 1 without row filters is about a tenth of
// the time of zlib's default for a file a little larger (12 ms against 150 ms at 1080x1920).
constexpr int kLevel = 1;

struct Sink {
  std::FILE* file = nullptr;       // writes here when set,
  std::vector<uint8_t>* bytes = nullptr;  // else appends here
  bool failed = false;
};

// A short write only sets the flag and libpng carries on, so the result is known when Encode reads
// the flag after the last row.
void WriteBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
  if (sink->file) {
    if (std::fwrite(data, 1, size, sink->file) != size) sink->failed = true;
  } else {
    sink->bytes->insert(sink->bytes->end(), data, data + size);
  }
}

void FlushBytes(png_structp png) {
  auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
  if (sink->file && std::fflush(sink->file) != 0) sink->failed = true;
}

// libpng reports its errors by longjmp: nothing with a destructor lives in this function.
bool Encode(const RgbImage& image, Sink& sink) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp gives 0 when first called; an error in a later libpng call jumps back here with a
  // non-zero value, and the structs are freed. `info` is null when its own creation failed.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_set_write_fn(png, &sink, WriteBytes, FlushBytes);
  png_set_compression_level(png, kLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<png_bytep>(image.At(0, y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return !sink.failed;
}

// Keeps the row loop from reading past the pixels: a 4x2 picture needs 4 * 2 * 3 = 24 bytes, and a
// longer buffer passes too.
bool Complete(const RgbImage& image) {
  return !image.empty() && image.rgb.size() >= static_cast<size_t>(image.width) * image.height * 3;
}

}  // namespace

std::vector<uint8_t> EncodePng(const RgbImage& image) {
  std::vector<uint8_t> out;
  if (!Complete(image)) return out;
  Sink sink;
  sink.bytes = &out;
  // Bytes appended before a failure are dropped, so the caller gets a whole picture or nothing.
  if (!Encode(image, sink)) out.clear();
  return out;
}

bool WritePng(const RgbImage& image, const std::filesystem::path& file, std::string& error) {
  if (!Complete(image)) {
    error = "there is no picture to write";
    return false;
  }
  // "shot.png" is written as "shot.png.part" in the same folder, which lets the rename replace the
  // file in one step.
  std::filesystem::path part = file;
  part += ".part";
  std::FILE* out = std::fopen(part.c_str(), "wb");
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  Sink sink;
  sink.file = out;
  const bool encoded = Encode(image, sink);
  // Closed whether or not the encode succeeded, and checked because buffered bytes may reach the
  // disk only now, where a full disk shows.
  const bool closed = std::fclose(out) == 0;
  std::error_code ec;
  if (!encoded || !closed) {
    std::filesystem::remove(part, ec);
    error = "cannot write all of " + file.string();
    return false;
  }
  std::filesystem::rename(part, file, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    error = "cannot write " + file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace wopple
