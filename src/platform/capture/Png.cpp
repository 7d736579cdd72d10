#include "platform/capture/Png.h"

#include <fstream>
#include <stb_image_write.h>

namespace wopple {

std::vector<uint8_t> EncodePng(const RgbImage& image) {
  std::vector<uint8_t> out;
  if (image.empty() || image.rgb.size() < static_cast<size_t>(image.width) * image.height * 3) return out;
  // The library's default level 8 costs about 190 ms for a full-HD portrait screen; 3 is a
  // fraction of that for a slightly larger file.
  stbi_write_png_compression_level = 3;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        const auto* p = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size);
      },
      &out, image.width, image.height, 3, image.rgb.data(), image.width * 3);
  return out;
}

bool WritePng(const RgbImage& image, const std::filesystem::path& file, std::string& error) {
  const std::vector<uint8_t> bytes = EncodePng(image);
  if (bytes.empty()) {
    error = "there is no picture to write";
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    error = "cannot write all of " + file.string();
    return false;
  }
  return true;
}

}  // namespace wopple
