/*
 * Checks the loading of the advertising configuration, first with the game's own file and then
 * with broken ones. Each broken case is written to a temporary content folder and must make the
 * loader throw a ContentError whose joined text names the file and what is wrong in it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/ContentError.h"
#include "services/AdsConfig.h"
#include "services/ServicesTesting.h"
#include "testing/TempDir.h"

using namespace wopple;
using wopple::testing::Joined;

namespace {

TEST(AdsConfigTest, TheGamesOwnFileLoads) {
  // WOPPLE_CONTENT must be set to the game's content folder; getenv returns null when it is not.
  const AdsConfig c = LoadAdsConfig(std::getenv("WOPPLE_CONTENT"));
  EXPECT_NE(c.applicationId.find('~'), std::string::npos);
  EXPECT_NE(c.rewardedVideoUnitId.find('/'), std::string::npos);
}

struct BadFile {
  // Also becomes the end of the test's name, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  const char* text;  // nullptr: no file at all
  std::vector<const char*> expected;  // parts of the message
};

class AdsConfigErrorTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(AdsConfigErrorTest, NamesTheFileAndTheField) {
  wopple::testing::TempDir dir;
  if (GetParam().text) {
    std::filesystem::create_directories(dir.path() / "config");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the loader reads it.
    std::ofstream(dir.path() / "config" / "ads.json") << GetParam().text;
  }
  try {
    LoadAdsConfig(dir.path());
    FAIL() << "accepted";
  } catch (const ContentError& e) {
    const std::string message = Joined(e);
    EXPECT_NE(message.find("config/ads.json"), std::string::npos) << message;
    // Every part must appear, so the case with both fields missing passes only if one error
    // reports both, not just the first.
    for (const char* part : GetParam().expected) EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

// In the last case both identifiers are well formed, but publisher 111 in one does not match 999
// in the other, so the loader has to compare the two fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsConfigErrorTest,
    ::testing::Values(
        BadFile{"Missing", nullptr, {"missing"}},
        BadFile{"NotJson", "{\"applicationId\": ", {"not valid JSON"}},
        BadFile{"NotAnObject", "[1, 2]", {"expected an object"}},
        BadFile{"BothFieldsMissing", "{}", {"\"applicationId\"", "\"rewardedVideoUnitId\""}},
        BadFile{"UnitIdWithTheAppSeparator",
                R"({"applicationId": "ca-app-pub-111~222", "rewardedVideoUnitId": "ca-app-pub-111~333"})",
                {"\"rewardedVideoUnitId\"", "ca-app-pub-<publisher>/<unit>"}},
        BadFile{"AppIdNotAText", R"({"applicationId": 5, "rewardedVideoUnitId": "ca-app-pub-111/333"})",
                {"\"applicationId\""}},
        BadFile{"PublishersDiffer",
                R"({"applicationId": "ca-app-pub-111~222", "rewardedVideoUnitId": "ca-app-pub-999/333"})",
                {"\"rewardedVideoUnitId\"", "publisher"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
