#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace wopple {

// Reads one JSON content file within the limits of ContentLimits.h: the file is a regular file
// of at most kMaxJsonFileBytes, nesting, array and object sizes and string lengths stay in their
// limits, and every number is finite and fits a float. On a problem returns nullopt and says in
// `error` where it is ("objects[0].components[1].fieldOfView: 1e999 is too large a number";
// "not valid JSON: ..." for a syntax error), for the caller to put after the file's name.
std::optional<nlohmann::json> ReadContentJson(const std::filesystem::path& file, std::string& error);

// The same for text already in memory.
std::optional<nlohmann::json> ParseContentJson(const std::string& text, std::string& error);

}  // namespace wopple
