/*
 * Loads the keys for the store's sealed values, turning a JSON config file into
 * SealedPrefs::Secrets. ReadConfigFile fills a plain struct, then the form of each value is
 * checked before it is copied over; the result is handed out only when no check failed.
 */
#include "shared/StoreSecrets.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "platform/content/ConfigFile.h"
#include "platform/content/ContentError.h"

namespace wopple {

namespace {

// What config/store.json holds.
struct StoreFile {
  std::string privateKey;
  std::vector<std::string> checkKeys;
  static void DeclareMembers(MemberList<StoreFile>& m) {
    m.Add("privateKey", &StoreFile::privateKey).Required();
    // Exactly three, because LoadStoreSecrets indexes items 0 to 2 with no size check of its own.
    m.Add("checkKeys", &StoreFile::checkKeys).Required().Exactly(3);
  }
};

}  // namespace

SealedPrefs::Secrets LoadStoreSecrets(const std::filesystem::path& contentRoot) {
  const std::string file = "config/store.json";
  const StoreFile f = ReadConfigFile<StoreFile>(contentRoot, file);
  // Problems are gathered here instead of thrown one by one, so a single ContentError lists each
  // malformed key.
  std::vector<std::string> problems;
  SealedPrefs::Secrets s;
  // The values themselves never appear in a message.
  if (!std::regex_match(f.privateKey, std::regex("[a-z]{13}")))
    problems.push_back(FieldProblem(file, "", "privateKey", "expected 13 lowercase letters"));
  else
    s.privateKey = f.privateKey;
  const std::array<size_t, 3> lengths{11, 20, 10};
  // regex_match must take in the whole string, so a separator at either end or two in a row fail;
  // separators count towards the length.
  const std::regex words("[A-Za-z]+([ -][A-Za-z]+)*");
  for (size_t i = 0; i < 3; ++i) {
    const std::string& k = f.checkKeys[i];
    if (k.size() != lengths[i] || !std::regex_match(k, words))
      problems.push_back(FieldProblem(file, "", "checkKeys",
                                      "item " + std::to_string(i) + ": expected " + std::to_string(lengths[i]) +
                                          " characters of words joined by a space or a hyphen"));
    else
      s.checkKeys[i] = k;
  }
  if (!problems.empty()) throw ContentError(std::move(problems));
  return s;
}

}  // namespace wopple
