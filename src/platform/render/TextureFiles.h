#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace wopple {

// textures/<name>.png or .svg under the content root, read once: the same name gives the same
// Texture while anyone holds it, so materials naming one texture share it.
std::shared_ptr<Texture> FindTexture(const std::filesystem::path& contentRoot, const std::string& name,
                                     std::string& error);
// The same sharing for a file the content loader has already found.
std::shared_ptr<Texture> SharedTexture(const std::filesystem::path& file, std::string& error);

}  // namespace wopple
