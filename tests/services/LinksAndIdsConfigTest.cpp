// The link table (config/links.json) and the leaderboard id (config/games.json): the game's own
// files, and what a broken file says.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/content/ContentError.h"
#include "services/GPGSIds.h"
#include "services/GameLinks.h"
#include "services/ServicesTesting.h"
#include "testing/TempDir.h"

using namespace wopple;
using wopple::testing::Joined;

namespace {

// Reads the game's real content folder, so WOPPLE_CONTENT must be set when the tests run. The
// rating link holds the package identifier, while the three pages are only checked for their https
// start and for being different, so their addresses can change without touching this test.
TEST(GameLinksTest, TheGamesOwnTableHasTheStoreRatingLinkAndThreePages) {
  const GameLinks links = LoadGameLinks(std::getenv("WOPPLE_CONTENT"));
  EXPECT_EQ(links.storeRating, "market://details?id=com.skimtrek.woppleball");
  for (const std::string* page : {&links.facebook, &links.twitter, &links.youtube})
    EXPECT_EQ(page->rfind("https://", 0), 0u) << *page;
  EXPECT_NE(links.facebook, links.twitter);
  EXPECT_NE(links.twitter, links.youtube);
}

// The loader returns nothing that is used here; it fills the static id, which is then read
// directly.
TEST(GPGSIdsTest, TheGamesOwnLeaderboardIdHasTheServicesForm) {
  LoadGPGSIds(std::getenv("WOPPLE_CONTENT"));
  EXPECT_EQ(GPGSIds::leaderboard_score.size(), 18u);
}

// A null text and "{}" are different cases: the first leaves the file out, the second gives a file
// without fields. The absent list guards against a message that blames correct fields along with
// the faulty ones.
struct BadFile {
  const char* name;
  const char* file;   // under config/
  const char* text;   // nullptr: no file at all
  std::vector<const char*> expected;  // parts of the message
  std::vector<const char*> absent;    // fields that must not be blamed
};

class ConfigErrorTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(ConfigErrorTest, NamesTheFileAndEveryFaultyField) {
  const BadFile& c = GetParam();
  wopple::testing::TempDir dir;
  std::filesystem::create_directories(dir.path() / "config");
  // The config folder is there even when the text is null, so only the file itself is missing.
  if (c.text) std::ofstream(dir.path() / "config" / c.file) << c.text;
  // Two lambdas have different types, so each is wrapped in the same std::function type to let the
  // conditional choose between them.
  const std::function<void()> load = std::string(c.file) == "links.json"
                                         ? std::function<void()>([&] { LoadGameLinks(dir.path()); })
                                         : std::function<void()>([&] { LoadGPGSIds(dir.path()); });
  try {
    load();
    // FAIL leaves the test when a bad file loads without an exception. An exception of another
    // type is not caught below and fails the test as well.
    FAIL() << "accepted";
  } catch (const ContentError& e) {
    const std::string message = Joined(e);
    EXPECT_NE(message.find(std::string("config/") + c.file), std::string::npos) << message;
    // All parts are sought in one joined text, so a loader that stopped at the first fault would
    // not pass. The empty links table, for example, must have its four fields named at once.
    for (const char* part : c.expected) EXPECT_NE(message.find(part), std::string::npos) << message;
    for (const char* part : c.absent) EXPECT_EQ(message.find(part), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigErrorTest,
    ::testing::Values(
        BadFile{"LinksMissing", "links.json", nullptr, {"missing"}, {}},
        BadFile{"LinksNotJson", "links.json", "{\"facebook\": ", {"not valid JSON"}, {}},
        BadFile{"LinksNotAnObject", "links.json", "[]", {"expected an object"}, {}},
        BadFile{"LinksEmpty",
                "links.json",
                "{}",
                {"\"packageIdentifier\"", "\"facebook\"", "\"twitter\"", "\"youtube\""},
                {}},
        BadFile{"PackageNotDotted",
                "links.json",
                R"({"packageIdentifier": "woppleball", "facebook": "https://www.facebook.com/maker",
                    "twitter": "https://twitter.com/maker", "youtube": "https://www.youtube.com/@maker"})",
                {"\"packageIdentifier\"", "com.maker.game"},
                {"\"facebook\"", "\"twitter\"", "\"youtube\""}},
        BadFile{"PackageWithAQuery",
                "links.json",
                R"({"packageIdentifier": "com.maker.game&x=1", "facebook": "https://www.facebook.com/maker",
                    "twitter": "https://twitter.com/maker", "youtube": "https://www.youtube.com/@maker"})",
                {"\"packageIdentifier\""},
                {"\"facebook\""}},
        BadFile{"PageNotAWebUrl",
                "links.json",
                R"({"packageIdentifier": "com.maker.game", "facebook": "file:///etc/passwd",
                    "twitter": "https://twitter.com/maker", "youtube": "youtube.com/maker"})",
                {"\"facebook\"", "\"youtube\"", "https://"},
                {"\"twitter\"", "\"packageIdentifier\""}},
        BadFile{"PageNotAText",
                "links.json",
                R"({"packageIdentifier": "com.maker.game", "facebook": 7,
                    "twitter": "https://twitter.com/maker", "youtube": "https://www.youtube.com/@maker"})",
                {"\"facebook\""},
                {"\"twitter\""}},
        BadFile{"IdsMissing", "games.json", nullptr, {"missing"}, {}},
        BadFile{"IdMissing", "games.json", "{}", {"field \"leaderboardScore\": missing"}, {}},
        BadFile{"IdTooShort", "games.json", R"({"leaderboardScore": "CgkI12345"})", {"\"leaderboardScore\""}, {}},
        BadFile{"IdWithBlanks", "games.json", R"({"leaderboardScore": "CgkI 2345678901234"})",
                {"\"leaderboardScore\""}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
