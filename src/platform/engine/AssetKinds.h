#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wopple {

// Loads one asset file; on failure returns nullptr and says why in `error`. Never needs a GL
// context (pixels and sounds reach their devices when first used).
using AssetLoader = std::function<std::shared_ptr<void>(const std::filesystem::path& file, std::string& error)>;

// Takes one asset kind: its name ("sprite"), its folder under content, its file endings and its
// loader. Each module offers its kinds through one of these; the content library takes them.
using AssetKindRegistrar =
    std::function<void(std::string kind, std::string folder, std::vector<std::string> extensions, AssetLoader loader)>;

}  // namespace wopple
