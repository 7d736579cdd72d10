#include "services/GameLinks.h"

#include <regex>
#include <vector>

#include "platform/content/ConfigFile.h"
#include "platform/content/ContentError.h"
#include "services/ConfigText.h"

namespace wopple {

namespace {

const char* const kFile = "config/links.json";
const char* const kStoreRatingPrefix = "market://details?id=";

bool IsPackageIdentifier(const std::string& text) {
  static const std::regex form("[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+");
  return std::regex_match(text, form);
}

// A web page: http or https, a host, no blanks.
bool IsPageUrl(const std::string& text) {
  static const std::regex form("https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[^\\s]*)?");
  return std::regex_match(text, form);
}

GameLinks current;

}  // namespace

const GameLinks& GameLinks::Current() { return current; }

void GameLinks::Configure(GameLinks links) { current = std::move(links); }

GameLinks LoadGameLinks(const std::filesystem::path& contentRoot) {
  const std::string file = kFile;
  const nlohmann::json j = ReadConfigFile(contentRoot, file);
  std::vector<std::string> problems;
  const std::string page = "a web page URL (\"https://...\")";
  GameLinks links;
  const std::string package = ConfigText(j, file, "packageIdentifier", IsPackageIdentifier,
                                         "a package identifier such as \"com.maker.game\"", problems);
  links.storeRating = kStoreRatingPrefix + package;
  links.facebook = ConfigText(j, file, "facebook", IsPageUrl, page, problems);
  links.twitter = ConfigText(j, file, "twitter", IsPageUrl, page, problems);
  links.youtube = ConfigText(j, file, "youtube", IsPageUrl, page, problems);
  if (!problems.empty()) throw ContentError(std::move(problems));
  return links;
}

}  // namespace wopple
