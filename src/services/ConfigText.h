#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace wopple {

// One text field of a configuration file: its value when present, a text and `good`; otherwise
// the problem "<file>: field "<field>": expected <form>" is added and the result is empty.
std::string ConfigText(const nlohmann::json& j, const std::string& file, const char* field,
                       const std::function<bool(const std::string&)>& good, const std::string& form,
                       std::vector<std::string>& problems);

}  // namespace wopple
