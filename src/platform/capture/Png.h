#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/capture/RgbImage.h"

namespace wopple {

// PNG bytes of the image (8-bit RGB, no alpha), by stb_image_write; empty for an empty image.
std::vector<uint8_t> EncodePng(const RgbImage& image);
// Writes the PNG, creating or replacing the file; false with the reason in `error`.
bool WritePng(const RgbImage& image, const std::filesystem::path& file, std::string& error);

}  // namespace wopple
