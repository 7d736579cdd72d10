/*
 * Ties two asset kinds to their folders, file extensions and loading functions.
 */
#include "platform/render/RenderAssets.h"

#include "platform/render/Material.h"
#include "platform/render/TextureFiles.h"

namespace wopple {

void RegisterRenderAssets(const AssetKindRegistrar& registerKind) {
  // Returning shared_ptr<void> gives both loaders the same signature, so one registrar takes
  // either; errors come back through the string.
  registerKind(Material::kAssetKind, "materials", {".json"},
               [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<void> {
                 return LoadMaterial(file, error);
               });
  registerKind(Texture::kAssetKind, "textures", {".png", ".svg"},
               [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<void> {
                 return SharedTexture(file, error);
               });
}

}  // namespace wopple
