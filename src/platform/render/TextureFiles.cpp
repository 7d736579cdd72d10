/*
 * Finds textures by name and shares each loaded one through a map of weak pointers keyed by file
 * path.
 */
#include "platform/render/TextureFiles.h"

#include <map>

#include "platform/content/ContentFiles.h"

namespace wopple {

std::shared_ptr<Texture> SharedTexture(const std::filesystem::path& file, std::string& error) {
  // Weak, so the map keeps no texture alive; once its last holder lets go, the next request loads
  // the file again.
  static std::map<std::filesystem::path, std::weak_ptr<Texture>> loaded;
  std::error_code ec;
  const std::filesystem::path key = std::filesystem::weakly_canonical(file, ec);
  if (auto t = loaded[key].lock()) return t;
  auto t = LoadTexture(file, error);
  // A failed load is not stored, so it is tried again.
  if (t) loaded[key] = t;
  return t;
}

std::shared_ptr<Texture> FindTexture(const std::filesystem::path& contentRoot, const std::string& name,
                                     std::string& error) {
  const std::filesystem::path file = FindContentFile(contentRoot, "textures", name, {".png", ".svg"}, error);
  if (!file.empty()) return SharedTexture(file, error);
  error = "no texture \"" + ShownName(name) + "\": " + error;
  return nullptr;
}

}  // namespace wopple
