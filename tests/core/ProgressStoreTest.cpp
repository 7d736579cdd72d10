/*
 * Checks that the player's progress survives storing and reopening, and that a value the game
 * could not have written reads as its default. A sealed value is three entries in the store: the
 * number itself, an `_encryption_check` text and a `_used_key` number. The tests write through
 * DataStorage or SealedPrefs, look at or change the raw entries through PrefStore, then read back
 * through DataStorage. SealedPrefs is installed for the whole process, so it has to be installed
 * on an open store before DataStorage is used. The later tests take such values through a whole
 * game and check how the secrets file is loaded.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <set>

#include "app/StoreService.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "shared/SealedPrefs.h"
#include "shared/StoreSecrets.h"
#include "shared/GameHUDPanelController.h"
#include "panels/GameScene.h"
#include "platform/content/ContentError.h"
#include "platform/engine/Random.h"
#include "platform/prefs/PrefStore.h"
#include "testing/TempDir.h"

using namespace wopple;

namespace {

// Has the shape LoadStoreSecrets asks for: a private key of 13 lowercase letters and three check
// keys, the middle one 20 characters long (5 + 1 + 5 + 1 + 8).
const SealedPrefs::Secrets kSecrets{"abcdefghijklm", {"ab cd-efghi", "abcde fghij klmnopqr", "abcd-efghi"}};

// Members are destroyed in reverse order, so the store goes before the generator and before the
// directory that holds its file. TearDown has uninstalled SealedPrefs by then, so it is not left
// installed on a store that is gone.
class ProgressStore : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  void TearDown() override { SealedPrefs::Uninstall(); }
  // Serves as the reopen too. SealedPrefs is uninstalled first because the assignment destroys the
  // store it was installed on; the new connection is opened before the old one closes.
  void Open() {
    SealedPrefs::Uninstall();
    store = PrefStore::Open(dir / "prefs.sqlite3");
    SealedPrefs::Install(*store, random, kSecrets);
  }
  wopple::testing::TempDir dir;
  // Passed to SealedPrefs at each Open and not reset in between, so a reopen goes on with the same
  // generator.
  Random random{11};
  std::unique_ptr<PrefStore> store;
};

// The text joins the type, the private key, the entry's name and the value with underscores, and a
// negative value keeps its sign. The digests are the well-known MD5 results for the empty text and
// "abc", which pin lowercase hex.
TEST(SealedPrefsText, CheckTextAndDigestHaveTheStoredForm) {
  EXPECT_EQ(SealedPrefs::CheckText("abcdefghijklm", "pale-comet", 0), "int_abcdefghijklm_pale-comet_0");
  EXPECT_EQ(SealedPrefs::CheckText("abcdefghijklm", "pale-comet", -42), "int_abcdefghijklm_pale-comet_-42");
  EXPECT_EQ(SealedPrefs::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(SealedPrefs::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// Not every default is 0: the mission starts at 1 and sound starts on. The tests below expect
// these same defaults for values that are refused.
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
    // The -1 stands for a missing entry; it would show up as a fourth member of the set and fail
    // the comparison below.
    usedKeys.insert(store->GetInt("BestScore_used_key", -1));
    ASSERT_EQ(DataStorage::RetrieveBestScore(), 250);
  }
  // With even draws, 40 rounds miss one of the three keys about 3 times in 10 million (3 *
  // (2/3)^40), so a missing number points at the drawing and not at chance.
  EXPECT_EQ(usedKeys, (std::set<int>{0, 1, 2}));
  DataStorage::StoreBallPurchased(17, GameConstants::GAME_ON);
  DataStorage::StoreCollectedDiamonds(45);
  DataStorage::StoreCurrentMissionNumber(12);
  EXPECT_TRUE(store->HasKey("BallPurchased17"));
  EXPECT_EQ(store->GetString("BallPurchased17_encryption_check").size(), 32u);
  // From here on the values come through a new connection, so they must have reached the file.
  Open();
  EXPECT_EQ(DataStorage::RetrieveBestScore(), 250);
  EXPECT_EQ(DataStorage::RetrieveBallPurchased(17), 1);
  EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), 45);
  EXPECT_EQ(DataStorage::RetrieveCurrentMissionNumber(), 12);
}

// One row is run as store, edit, read; the edit goes to the raw store and leaves the other entries
// of the value as they were.
struct Tamper {
  const char* name;
  std::function<void()> store;     // what the game stored
  std::function<void(PrefStore&)> edit;  // what someone changed by hand
  std::function<int()> read;
  int expected;
};

// Most edits put in a number the game could have stored, such as mission 20, so it is the check
// that refuses them and not a range. The last row sets a number that has neither a check nor a key
// number beside it.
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
         // The same digits in upper case no longer match: the check is compared letter for letter.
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
  // The rows share one store. Storing the best score again rewrites its three entries, so one
  // row's edit does not reach the next. The key number 7 looked at after the loop comes from the
  // last BestScore row, so a new BestScore row placed after that one would change it.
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

// Values forged with a valid check, as a program that knows the secrets could write them.
struct Forged {
  // Has to match the stored name letter for letter, "EanbleLightMode" included. Under any other
  // name the reader would find nothing and return the default, and a row that expects the default
  // would pass without testing the range.
  const char* key;
  int value;
  std::function<int()> read;
  int expected;
};

// The rows stand on both sides of each limit: missions 1 to 29, ball indices 0 to 45, switches 0
// or 1, balances and best scores from 0 up to INT_MAX. A refused value becomes the default, not
// the nearest limit: mission 30 reads as 1, not 29.
TEST_F(ProgressStore, ForgedValuesOutsideWhatTheGameWritesReadAsTheirDefault) {
  // The inner function keeps its own copy of the index, as it is called long after `ball` has
  // returned.
  const auto ball = [](int i) { return [i] { return DataStorage::RetrieveBallPurchased(i); }; };
  const std::vector<Forged> cases{
      {"DiamondsCollected", INT_MAX, DataStorage::RetrieveCollectedDiamonds, INT_MAX},  // large, but a balance
      {"DiamondsCollected", -1, DataStorage::RetrieveCollectedDiamonds, 0},
      {"DiamondsCollected", INT_MIN, DataStorage::RetrieveCollectedDiamonds, 0},
      {"BestScore", INT_MAX, DataStorage::RetrieveBestScore, INT_MAX},
      {"BestScore", -86, DataStorage::RetrieveBestScore, 0},
      {"CurrentMissionNumber", 0, DataStorage::RetrieveCurrentMissionNumber, 1},
      {"CurrentMissionNumber", 30, DataStorage::RetrieveCurrentMissionNumber, 1},
      {"CurrentMissionNumber", -1, DataStorage::RetrieveCurrentMissionNumber, 1},
      {"CurrentMissionNumber", 29, DataStorage::RetrieveCurrentMissionNumber, 29},  // every mission done
      {"CurrentMissionNumber", 28, DataStorage::RetrieveCurrentMissionNumber, 28},
      {"SelectedBallIndex", 46, DataStorage::RetrieveSelectedBallIndex, 0},
      {"SelectedBallIndex", -1, DataStorage::RetrieveSelectedBallIndex, 0},
      {"SelectedBallIndex", 45, DataStorage::RetrieveSelectedBallIndex, 45},
      {"BallPurchased7", 2, ball(7), 0},
      {"BallPurchased7", -1, ball(7), 0},
      {"BallPurchased45", 1, ball(45), 1},
      {"EnableSound", 2, DataStorage::RetrieveEnableSound, 1},
      {"EnableSound", 0, DataStorage::RetrieveEnableSound, 0},
      {"EanbleLightMode", 2, DataStorage::RetrieveEnableLightMode, 0},
      {"EanbleLightMode", 1, DataStorage::RetrieveEnableLightMode, 1},
  };
  for (const Forged& c : cases) {
    // Writes the number together with a matching check, so only the range rule can still refuse
    // it.
    SealedPrefs::SetInt(c.key, c.value);
    EXPECT_EQ(c.read(), c.expected) << c.key << " forged as " << c.value;
  }
}

// Each group of writes is one transaction: another connection sees none of it until the
// outermost group ends, then all of it.
TEST_F(ProgressStore, AMomentIsOneTransactionEvenWhenNested) {
  // Stored outside any moment, so it is committed at once and gives the second connection an old
  // value to see.
  DataStorage::StoreBestScore(10);
  const auto other = PrefStore::Open(dir / "prefs.sqlite3");  // a second connection to the same file
  {
    const DataStorage::Moment outer;
    DataStorage::StoreBestScore(20);
    {
      const DataStorage::Moment inner;
      DataStorage::StoreCollectedDiamonds(30);
    }
    // The inner moment has ended by now, yet its diamonds are still hidden from the other
    // connection: only the end of the outer one commits.
    EXPECT_EQ(other->GetInt("BestScore"), 10) << "nothing is committed before the outermost moment ends";
    EXPECT_FALSE(other->HasKey("DiamondsCollected"));
    EXPECT_EQ(DataStorage::RetrieveBestScore(), 20) << "the moment reads its own writes";
  }
  EXPECT_EQ(other->GetInt("BestScore"), 20);
  EXPECT_EQ(other->GetInt("DiamondsCollected"), 30);
  // The check becomes visible together with its number; a number seen without it would read as the
  // default.
  EXPECT_TRUE(other->HasKey("DiamondsCollected_encryption_check"));
}

// What the game makes of a forged store: it plays with the default instead, and what it stores
// next is a value it could have written itself. Each row forges one value with a valid check.
struct ForgedGame {
  const char* key;
  int value;
  int balance;        // the balance on the menu
  int best;           // the best score on the menu
  int mission;        // the mission the menu loads
  int ball;           // the ball the run is played with
  int storedBalance;  // what the results store after two diamonds
};

// Adds nothing to GameScene; it gives the test below a suite name of its own.
class ForgedStore : public wopple::testing::GameScene {};

TEST_F(ForgedStore, TheGamePlaysWithTheDefaultAndStoresOnlyValuesItCouldWrite) {
  // The stored balance is the menu's balance plus the two diamonds of the run: -45 is refused, so
  // the menu shows 0 and the results store 2.
  const std::vector<ForgedGame> cases{
      {"DiamondsCollected", INT_MAX, INT_MAX, 0, 1, 0, INT_MAX},  // saturates: no wrap to a negative balance
      {"DiamondsCollected", -45, 0, 0, 1, 0, 2},
      {"CurrentMissionNumber", 0, 0, 0, 1, 0, 2},
      {"CurrentMissionNumber", 30, 0, 0, 1, 0, 2},
      {"CurrentMissionNumber", -1, 0, 0, 1, 0, 2},
      {"SelectedBallIndex", 46, 0, 0, 1, 0, 2},
      {"SelectedBallIndex", -1, 0, 0, 1, 0, 2},
      {"BestScore", INT_MAX, 0, INT_MAX, 1, 0, 2},
      {"BestScore", -86, 0, 0, 1, 0, 2},
  };
  for (const ForgedGame& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " forged as " + std::to_string(c.value));
    // The value is sealed from the function handed to Boot, so it is in the store by the time the
    // menu shows it.
    Boot("Game", [&c] { SealedPrefs::SetInt(c.key, c.value); });
    ToMainMenu();
    EXPECT_EQ(TextOf("Canvas/MainMenuPanel/TopBar/Diamonds"), std::to_string(c.balance));
    EXPECT_EQ(TextOf("Canvas/MainMenuPanel/Best/BestScore"), std::to_string(c.best));
    EXPECT_EQ(Missions().CurrentMissionNumber(), c.mission);
    EXPECT_EQ(Game().SelectedBallIndex(), c.ball);
    StartRunFromMenu();
    for (int i = 0; i < 2; ++i) GameHUDPanelController::Instance()->UpdateCollectedDiamonds();  // as a diamond does
    CrashIntoAWall();
    // Taken once the crash has ended the run; the stored best is compared with it below.
    const int score = Game().Score();
    // Gives up after 480 steps, 8 seconds at 60 a second; the assertion after the loop then
    // reports the missing panel.
    for (int i = 0; i < 60 * 8 && !Shown("Canvas/GameOverPanel"); ++i) harness->Step();  // past any continue offer
    ASSERT_TRUE(Shown("Canvas/GameOverPanel"));
    PrefStore& stored = world().GetService<StoreService>()->store();
    // The raw read shows the number itself; the sealed read after it shows that its check was
    // written to match.
    EXPECT_EQ(stored.GetInt("DiamondsCollected"), c.storedBalance);
    EXPECT_EQ(DataStorage::RetrieveCollectedDiamonds(), c.storedBalance);
    // A refused best score counts as 0, so the run's own score takes its place, while INT_MAX
    // cannot be beaten and stays.
    EXPECT_EQ(DataStorage::RetrieveBestScore(), std::max(c.best, score));
  }
}

struct SecretsCase {
  const char* name;
  const char* json;
  const char* says;
};

TEST(StoreSecretsFile, BadConfigurationNamesTheFieldButNeverTheSecret) {
  // Items are numbered from 0, so "item 1" is the second key: "abcde" has 5 characters where 20
  // are expected. Text that cannot be parsed has no field to name, so its message names the file.
  const std::vector<SecretsCase> cases{
      {"short key", R"({"privateKey": "abc", "checkKeys": ["ab cd-efghi", "abcde fghij klmnopqr", "abcd-efghi"]})",
       "field \"privateKey\": expected 13 lowercase letters"},
      {"wrong length", R"({"privateKey": "abcdefghijklm", "checkKeys": ["ab cd-efghi", "abcde", "abcd-efghi"]})",
       "field \"checkKeys\": item 1: expected 20 characters"},
      {"two keys", R"({"privateKey": "abcdefghijklm", "checkKeys": ["ab cd-efghi", "abcd-efghi"]})",
       "field \"checkKeys\": needs exactly 3 items, got 2"},
      {"not json", R"({"privateKey": )", "config/store.json: not valid JSON"},
  };
  for (const SecretsCase& c : cases) {
    // A directory for each row, so no row sees another's file.
    wopple::testing::TempDir dir;
    std::filesystem::create_directories(dir / "config");
    std::ofstream(dir / "config" / "store.json") << c.json;
    try {
      LoadStoreSecrets(dir.path());
      // Records the failure and goes on, so the remaining rows are still tried.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
      // Looks for the private key of the rows in which that key is well formed; the error must
      // name the field without quoting it.
      EXPECT_EQ(std::string(e.what()).find("abcdefghijklm"), std::string::npos) << c.name;
    }
  }
}

TEST(StoreSecretsFile, TheGamesOwnConfigurationIsValid) {
  const char* content = std::getenv("WOPPLE_CONTENT");
  // Stops the test here when the variable is not set, before the null pointer is used as a path.
  ASSERT_NE(content, nullptr);
  const SealedPrefs::Secrets s = LoadStoreSecrets(content);
  EXPECT_EQ(s.privateKey.size(), 13u);
}

TEST(Constants, RewardAndPriceTables) {
  EXPECT_EQ(GameConstants::MISSION_REWARD_DIAMONDS[0], 10);
  EXPECT_EQ(GameConstants::MISSION_REWARD_DIAMONDS[27], 200);
  // The prices come in bands, and the pairs are the two ends of each: balls 0-12 cost 100, 13-16
  // cost 0, 17-27 cost 500, 28-34 cost 300 and 35-45 cost 1000.
  const std::vector<std::pair<int, int>> prices{{0, 100}, {12, 100}, {13, 0}, {16, 0}, {17, 500},
                                                {27, 500}, {28, 300}, {34, 300}, {35, 1000}, {45, 1000}};
  for (auto [ball, price] : prices) EXPECT_EQ(GameConstants::DIAMONDS_PER_BALL[static_cast<size_t>(ball)], price) << ball;
}

}  // namespace
