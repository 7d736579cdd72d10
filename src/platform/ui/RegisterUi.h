#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wopple {

class ComponentRegistry;

// Takes one asset kind: its name, its folder under content, the file extensions and the loader
// (the same shape as AssetLibrary::RegisterKind).
using AssetKindRegistrar = std::function<void(
    std::string kind, std::string folder, std::vector<std::string> extensions,
    std::function<std::shared_ptr<void>(const std::filesystem::path&, std::string&)> loader)>;

// Canvas, UIRect, Image, Text, Button and Toggle under those names.
void RegisterUiComponents(ComponentRegistry& registry);
// "sprite": content/sprites/*.svg and *.png.
void RegisterUiAssets(const AssetKindRegistrar& registrar);

}  // namespace wopple
