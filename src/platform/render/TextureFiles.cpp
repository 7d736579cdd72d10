#include "platform/render/TextureFiles.h"

#include <map>

namespace wopple {

std::shared_ptr<Texture> SharedTexture(const std::filesystem::path& file, std::string& error) {
  static std::map<std::filesystem::path, std::weak_ptr<Texture>> loaded;
  std::error_code ec;
  const std::filesystem::path key = std::filesystem::weakly_canonical(file, ec);
  if (auto t = loaded[key].lock()) return t;
  auto t = LoadTexture(file, error);
  if (t) loaded[key] = t;
  return t;
}

std::shared_ptr<Texture> FindTexture(const std::filesystem::path& contentRoot, const std::string& name,
                                     std::string& error) {
  for (const char* ext : {".png", ".svg"}) {
    const std::filesystem::path file = contentRoot / "textures" / (name + ext);
    if (std::filesystem::exists(file)) return SharedTexture(file, error);
  }
  error = "no texture \"" + name + "\" (looked for textures/" + name + ".png and .svg)";
  return nullptr;
}

}  // namespace wopple
