#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wopple {

class ComponentRegistry;

// The same shape as AssetLibrary::RegisterKind (declared alike by the interface module).
using AssetKindRegistrar = std::function<void(
    std::string kind, std::string folder, std::vector<std::string> extensions,
    std::function<std::shared_ptr<void>(const std::filesystem::path&, std::string&)> loader)>;

// AudioSource under that name.
void RegisterAudioComponents(ComponentRegistry& registry);
// "sound": content/sounds/*.wav and *.ogg.
void RegisterAudioAssets(const AssetKindRegistrar& registrar);

}  // namespace wopple
