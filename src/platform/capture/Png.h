#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/capture/RgbImage.h"

namespace wopple {

// PNG bytes of the image (8-bit RGB, no alpha), by libpng; empty for an empty image.
std::vector<uint8_t> EncodePng(const RgbImage& image);
// Writes the PNG, creating or replacing the file; false with the reason in `error`. The bytes go
// to a sibling file first, renamed over `file` once complete, so a reader of `file` never finds
// half a picture and a failed write leaves the old file (or none) in place.
bool WritePng(const RgbImage& image, const std::filesystem::path& file, std::string& error);

}  // namespace wopple
