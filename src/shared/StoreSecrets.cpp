#include "shared/StoreSecrets.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "platform/content/ConfigFile.h"
#include "platform/content/ContentError.h"

namespace wopple {

SealedPrefs::Secrets LoadStoreSecrets(const std::filesystem::path& contentRoot) {
  const std::string file = "config/store.json";
  const nlohmann::json j = ReadConfigFile(contentRoot, file);
  std::vector<std::string> problems;
  SealedPrefs::Secrets s;
  // The values themselves never appear in a message.
  if (!j.contains("privateKey") || !j["privateKey"].is_string() ||
      !std::regex_match(j["privateKey"].get<std::string>(), std::regex("[a-z]{13}")))
    problems.push_back(file + ": field \"privateKey\": expected 13 lowercase letters");
  else
    s.privateKey = j["privateKey"];
  const std::array<size_t, 3> lengths{11, 20, 10};
  const std::regex words("[A-Za-z]+([ -][A-Za-z]+)*");
  if (!j.contains("checkKeys") || !j["checkKeys"].is_array() || j["checkKeys"].size() != 3) {
    problems.push_back(file + ": field \"checkKeys\": expected three strings");
  } else {
    for (size_t i = 0; i < 3; ++i) {
      const auto& k = j["checkKeys"][i];
      if (!k.is_string() || k.get<std::string>().size() != lengths[i] || !std::regex_match(k.get<std::string>(), words))
        problems.push_back(file + ": field \"checkKeys\": item " + std::to_string(i) + ": expected " +
                           std::to_string(lengths[i]) + " characters of words joined by a space or a hyphen");
      else
        s.checkKeys[i] = k;
    }
  }
  if (!problems.empty()) throw ContentError(std::move(problems));
  return s;
}

}  // namespace wopple
