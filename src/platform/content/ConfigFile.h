#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace wopple {

// Reads a configuration file of the content folder ("config/store.json") as a JSON object.
// Throws ContentError naming the file when it is missing, unreadable, not JSON or not an object.
nlohmann::json ReadConfigFile(const std::filesystem::path& contentRoot, const std::string& file);

}  // namespace wopple
