#include <gtest/gtest.h>

#include <fstream>

#include "app/StoreService.h"
#include "core/DataStorage.h"
#include "panels/SoundManager.h"
#include "testing/GameConfig.h"
#include "testing/Harness.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// The sound manager with its two channels, and the game's own three interface sounds.
const char* kScene = R"({"objects": [{"name": "SoundManager",
  "components": [{"type": "SoundManager", "gameSoundAS1": "SoundManager/Channel1", "gameSoundAS2": "SoundManager/Channel2",
                  "buttonClickClip": "ButtonClick", "ballUnlockClip": "BallUnlock", "missionCompleteClip": "MissionComplete"}],
  "children": [{"name": "Channel1", "components": [{"type": "AudioSource"}]},
               {"name": "Channel2", "components": [{"type": "AudioSource"}]}]}]})";

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path game(std::getenv("WOPPLE_CONTENT"));
    CopyGameConfig(content.path());
    for (const char* f : {"sounds/ButtonClick.json", "sounds/BallUnlock.json",
                          "sounds/MissionComplete.json"}) {
      std::filesystem::create_directories((content / f).parent_path());
      std::filesystem::copy_file(game / f, content / f);
    }
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "scenes" / "Sound.json") << kScene;
    Harness::Options o;
    o.contentDir = content.path();
    harness = std::make_unique<Harness>(o);
  }
  // The scene is loaded after the test has set up the store, as the game reads it on creation.
  SoundManager& Load() {
    EXPECT_TRUE(harness->runtime().LoadScene("Sound"));
    return *SoundManager::Instance();
  }
  AudioSource& Channel(int n) {
    return *harness->Find("SoundManager/Channel" + std::to_string(n))->GetComponent<AudioSource>();
  }
  TempDir content;
  std::unique_ptr<Harness> harness;
};

TEST_F(SoundManagerTest, AFreshInstallationHasSoundOn) {
  EXPECT_TRUE(Load().EnableSound());
}

TEST_F(SoundManagerTest, TheStoredSwitchIsReadOnCreationAndATamperedOneReadsAsOn) {
  DataStorage::StoreEnableSound(0);
  EXPECT_FALSE(Load().EnableSound());

  harness->world().GetService<StoreService>()->store().SetInt("EnableSound", 5);  // edited by hand
  harness->world().Destroy(*harness->Find("SoundManager"));
  harness->Step();
  EXPECT_TRUE(Load().EnableSound());
}

TEST_F(SoundManagerTest, TheClickCutsTheUnlockOffAndTheMissionSoundPlaysOverThem) {
  SoundManager& sound = Load();
  sound.PlayBallUnlockSound();
  EXPECT_TRUE(Channel(1).isPlaying());
  EXPECT_EQ(Channel(1).clip->name, "BallUnlock");
  sound.PlayButtonClickSound();
  EXPECT_EQ(Channel(1).clip->name, "ButtonClick") << "one channel: the click replaces the unlock";
  EXPECT_TRUE(Channel(1).isPlaying());
  sound.PlayMissionCompleteSound();
  EXPECT_TRUE(Channel(2).isPlaying());
  EXPECT_EQ(Channel(2).clip->name, "MissionComplete");
  EXPECT_TRUE(Channel(1).isPlaying()) << "the second channel plays over the first";
  harness->StepSeconds(1.0);
  EXPECT_FALSE(Channel(1).isPlaying()) << "a click is short";
}

TEST_F(SoundManagerTest, WithSoundOffNothingPlays) {
  SoundManager& sound = Load();
  sound.EnableSound(false);
  sound.PlayButtonClickSound();
  sound.PlayBallUnlockSound();
  sound.PlayMissionCompleteSound();
  EXPECT_FALSE(Channel(1).isPlaying());
  EXPECT_FALSE(Channel(2).isPlaying());
  EXPECT_EQ(DataStorage::RetrieveEnableSound(), 1) << "the switch itself stores nothing";
}

}  // namespace
