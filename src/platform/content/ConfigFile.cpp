#include "platform/content/ConfigFile.h"

#include <fstream>

#include "platform/content/ContentError.h"

namespace wopple {

nlohmann::json ReadConfigFile(const std::filesystem::path& contentRoot, const std::string& file) {
  std::ifstream in(contentRoot / file);
  if (!in) throw ContentError({file + ": missing or unreadable"});
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw ContentError({file + ": not valid JSON: " + e.what()});
  }
  if (!j.is_object()) throw ContentError({file + ": expected an object"});
  return j;
}

}  // namespace wopple
