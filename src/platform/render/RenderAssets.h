#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wopple {

// How the content loader learns an asset kind: its name, folder, file endings and loader.
using AssetLoaderFn = std::function<std::shared_ptr<void>(const std::filesystem::path&, std::string&)>;
using RegisterAssetKindFn =
    std::function<void(std::string kind, std::string folder, std::vector<std::string> extensions, AssetLoaderFn)>;

// Registers "material" (materials/*.json) and "texture" (textures/*.png|svg). Neither loader needs
// a GL context: pixels are uploaded when first drawn.
void RegisterRenderAssets(const RegisterAssetKindFn& registerKind);

}  // namespace wopple
