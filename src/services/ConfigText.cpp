#include "services/ConfigText.h"

namespace wopple {

std::string ConfigText(const nlohmann::json& j, const std::string& file, const char* field,
                       const std::function<bool(const std::string&)>& good, const std::string& form,
                       std::vector<std::string>& problems) {
  const auto it = j.find(field);
  if (it != j.end() && it->is_string() && good(it->get<std::string>())) return it->get<std::string>();
  problems.push_back(file + ": field \"" + field + "\": expected " + form);
  return {};
}

}  // namespace wopple
