#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "core/DataStorage.h"
#include "core/GameConstants.h"
#include "core/SealedPrefs.h"
#include "core/StoreSecrets.h"
#include "platform/content/ContentError.h"
#include "platform/engine/Random.h"
#include "platform/prefs/PrefStore.h"
#include "testing/TempDir.h"

using namespace wopple;

namespace {

const SealedPrefs::Secrets kSecrets{"abcdefghijklm", {"ab cd-efghi", "abcde fghij klmnopqr", "abcd-efghi"}};

class ProgressStore : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  void TearDown() override { SealedPrefs::Uninstall(); }
  void Open() {
    SealedPrefs::Uninstall();
    store = PrefStore::Open(dir / "prefs.sqlite3");
    SealedPrefs::Install(*store, random, kSecrets);
  }
  wopple::testing::TempDir dir;
  Random random{11};
  std::unique_ptr<PrefStore> store;
};

TEST(SealedPrefsText, CheckTextAndDigestHaveTheStoredForm) {
  EXPECT_EQ(SealedPrefs::CheckText("abcdefghijklm", "pale-comet", 0), "int_abcdefghijklm_pale-comet_0");
  EXPECT_EQ(SealedPrefs::CheckText("abcdefghijklm", "pale-comet", -42), "int_abcdefghijklm_pale-comet_-42");
  EXPECT_EQ(SealedPrefs::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(SealedPrefs::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(ProgressStore, NewStoreReadsEveryDefault) {
  EXPECT_EQ(DataStorage::RetrieveBestScore(), 0);
  EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), 0);
  EXPECT_EQ(DataStorage::RetrieveEnableLightMode(), 0);
  EXPECT_EQ(DataStorage::RetrieveBallPurchased(17), 0);
  EXPECT_EQ(DataStorage::RetrieveSelectedBallIndex(), 0);
  EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 1);
  EXPECT_EQ(DataStorage::RetrieveEnableSound(), 1);
}

TEST_F(ProgressStore, ValuesRoundTripWhicheverCheckKeyIsDrawnAndSurviveAReopen) {
  std::set<int> usedKeys;
  for (int i = 0; i < 40; ++i) {
    DataStorage::StoreBestScore(250);
    usedKeys.insert(store->GetInt("BestScore_used_key", -1));
    ASSERT_EQ(DataStorage::RetrieveBestScore(), 250);
  }
  EXPECT_EQ(usedKeys, (std::set<int>{0, 1, 2}));
  DataStorage::StoreBallPurchased(17, GameConstants::GAME_ON);
  DataStorage::StoreCollectedDiamonds(45);
  DataStorage::StoreCurrentMissionNumber(12);
  EXPECT_TRUE(store->HasKey("BallPurchased17"));
  EXPECT_EQ(store->GetString("BallPurchased17_encryption_check").size(), 32u);
  Open();
  EXPECT_EQ(DataStorage::RetrieveBestScore(), 250);
  EXPECT_EQ(DataStorage::RetrieveBallPurchased(17), 1);
  EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), 45);
  EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 12);
}

struct Tamper {
  const char* name;
  std::function<void()> store;     // what the game stored
  std::function<void(PrefStore&)> edit;  // what someone changed by hand
  std::function<int()> read;
  int expected;
};

TEST_F(ProgressStore, HandEditedValuesReadAsTheirDefault) {
  const std::vector<Tamper> cases{
      {"value raised", [] { DataStorage::StoreCollectedDiamonds(40); },
       [](PrefStore& s) { s.SetInt("DiamondsCollected", 4000); }, DataStorage::RetrieveCollectedDiamonds, 0},
      {"mission edited", [] { DataStorage::StoreCurrentMissionNumber(5); },
       [](PrefStore& s) { s.SetInt("CurrentMissionNumber", 20); }, DataStorage::RetrieveCurrentMissionNumber, 1},
      {"sound edited", [] { DataStorage::StoreEnableSound(0); }, [](PrefStore& s) { s.SetInt("EnableSound", 2); },
       DataStorage::RetrieveEnableSound, 1},
      {"check removed", [] { DataStorage::StoreBestScore(250); },
       [](PrefStore& s) { s.DeleteKey("BestScore_encryption_check"); }, DataStorage::RetrieveBestScore, 0},
      {"check edited", [] { DataStorage::StoreBestScore(250); },
       [](PrefStore& s) { s.SetString("BestScore_encryption_check", std::string(32, '0')); },
       DataStorage::RetrieveBestScore, 0},
      {"check in upper case", [] { DataStorage::StoreBestScore(250); },
       [](PrefStore& s) {
         std::string c = s.GetString("BestScore_encryption_check");
         for (char& ch : c) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
         s.SetString("BestScore_encryption_check", c);
       },
       DataStorage::RetrieveBestScore, 0},
      {"another key number", [] { DataStorage::StoreBestScore(250); },
       [](PrefStore& s) { s.SetInt("BestScore_used_key", (s.GetInt("BestScore_used_key") + 1) % 3); },
       DataStorage::RetrieveBestScore, 0},
      {"key number out of range", [] { DataStorage::StoreBestScore(250); },
       [](PrefStore& s) { s.SetInt("BestScore_used_key", 7); }, DataStorage::RetrieveBestScore, 0},
      {"ball unlocked by hand", [] {}, [](PrefStore& s) { s.SetInt("BallPurchased30", 1); },
       [] { return DataStorage::RetrieveBallPurchased(30); }, 0},
  };
  for (const Tamper& c : cases) {
    c.store();
    c.edit(*store);
    EXPECT_EQ(c.read(), c.expected) << c.name;
  }
  // A failed read changes nothing; the next write replaces all three entries.
  EXPECT_EQ(store->GetInt("BestScore_used_key"), 7);
  DataStorage::StoreBestScore(300);
  EXPECT_EQ(DataStorage::RetrieveBestScore(), 300);
}

struct SecretsCase {
  const char* name;
  const char* json;
  const char* says;
};

TEST(StoreSecretsFile, BadConfigurationNamesTheFieldButNeverTheSecret) {
  const std::vector<SecretsCase> cases{
      {"short key", R"({"privateKey": "abc", "checkKeys": ["ab cd-efghi", "abcde fghij klmnopqr", "abcd-efghi"]})",
       "field \"privateKey\": expected 13 lowercase letters"},
      {"wrong length", R"({"privateKey": "abcdefghijklm", "checkKeys": ["ab cd-efghi", "abcde", "abcd-efghi"]})",
       "field \"checkKeys\": item 1: expected 20 characters"},
      {"two keys", R"({"privateKey": "abcdefghijklm", "checkKeys": ["ab cd-efghi", "abcd-efghi"]})",
       "field \"checkKeys\": expected three strings"},
      {"not json", R"({"privateKey": )", "config/store.json: not valid JSON"},
  };
  for (const SecretsCase& c : cases) {
    wopple::testing::TempDir dir;
    std::filesystem::create_directories(dir / "config");
    std::ofstream(dir / "config" / "store.json") << c.json;
    try {
      LoadStoreSecrets(dir.path());
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
      EXPECT_EQ(std::string(e.what()).find("abcdefghijklm"), std::string::npos) << c.name;
    }
  }
}

TEST(StoreSecretsFile, TheGamesOwnConfigurationIsValid) {
  const char* content = std::getenv("WOPPLE_CONTENT");
  ASSERT_NE(content, nullptr);
  const SealedPrefs::Secrets s = LoadStoreSecrets(content);
  EXPECT_EQ(s.privateKey.size(), 13u);
}

TEST(Constants, RewardAndPriceTables) {
  EXPECT_EQ(GameConstants::MISSION_REWARD_DIAMONDS[0], 10);
  EXPECT_EQ(GameConstants::MISSION_REWARD_DIAMONDS[27], 200);
  const std::vector<std::pair<int, int>> prices{{0, 100}, {12, 100}, {13, 0}, {16, 0}, {17, 500},
                                                {27, 500}, {28, 300}, {34, 300}, {35, 1000}, {45, 1000}};
  for (auto [ball, price] : prices) EXPECT_EQ(GameConstants::DIAMONDS_PER_BALL[static_cast<size_t>(ball)], price) << ball;
}

}  // namespace
