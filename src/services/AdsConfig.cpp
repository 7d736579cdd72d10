/*
 * Turns config/ads.json into a checked pair of ad ids. ReadConfigFile fills AdsFile through its
 * declared members, both required, and LoadAdsConfig then tests each id against its form with
 * Publisher. Faults are gathered in one list and thrown together, so a caller gets either two
 * well-formed ids of the same publisher or a ContentError.
 */
#include "services/AdsConfig.h"

#include <regex>
#include <vector>

#include "platform/content/ConfigFile.h"
#include "platform/content/ContentError.h"
#include "services/ConfigText.h"

namespace wopple {

namespace {

const char* const kFile = "config/ads.json";

// The publisher number of an id of the form "ca-app-pub-<digits><separator><digits>"; empty
// when the text has another form.
std::string Publisher(const std::string& id, char separator) {
  // The backslash makes the separator literal, so it must be punctuation: a letter such as 'd'
  // would become a regex class.
  const std::regex form(std::string("ca-app-pub-([0-9]+)\\") + separator + "[0-9]+");
  std::smatch m;
  return std::regex_match(id, m, form) ? m[1].str() : std::string();
}

// What config/ads.json holds.
struct AdsFile {
  std::string applicationId;
  std::string rewardedVideoUnitId;
  static void DeclareMembers(MemberList<AdsFile>& m) {
    m.Add("applicationId", &AdsFile::applicationId).Required();
    m.Add("rewardedVideoUnitId", &AdsFile::rewardedVideoUnitId).Required();
  }
};

}  // namespace

AdsConfig LoadAdsConfig(const std::filesystem::path& contentRoot) {
  const std::string file = kFile;
  const AdsFile f = ReadConfigFile<AdsFile>(contentRoot, file);

  std::vector<std::string> problems;
  auto text = [&](const char* field, const std::string& id, char separator, const char* form) {
    CheckConfigText(
        file, field, id, [separator](const std::string& t) { return !Publisher(t, separator).empty(); },
        std::string("a text of the form ") + form, problems);
  };
  text("applicationId", f.applicationId, '~', "\"ca-app-pub-<publisher>~<application>\"");
  text("rewardedVideoUnitId", f.rewardedVideoUnitId, '/', "\"ca-app-pub-<publisher>/<unit>\"");
  AdsConfig c{f.applicationId, f.rewardedVideoUnitId};
  // Compared only once both forms hold, since a malformed id yields an empty publisher and would
  // be reported twice. "ca-app-pub-12~7" and "ca-app-pub-12/9" both give "12" and pass.
  if (problems.empty() && Publisher(c.applicationId, '~') != Publisher(c.rewardedVideoUnitId, '/'))
    problems.push_back(file + ": field \"rewardedVideoUnitId\": its publisher number differs from the one of "
                       "\"applicationId\"");
  if (!problems.empty()) throw ContentError(std::move(problems));
  return c;
}

}  // namespace wopple
