#include <gtest/gtest.h>

#include "GameScene.h"
#include "app/StoreService.h"
#include "shared/DataStorage.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "shared/SoundManager.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// The sound manager of the game's own scene, with the channels and clips the scene gives it.
class SoundManagerTest : public GameScene {
 protected:
  SoundManager& Sound() { return *SoundManager::Instance(); }
  // The clip the sound manager's channel n is playing, "" when it is quiet.
  std::string Playing(int n) {
    GameObject* o = harness->Find("Managers/GameSound" + std::to_string(n));
    const AudioSource* channel = o ? o->GetComponent<AudioSource>() : nullptr;
    if (!channel) return "<no channel " + std::to_string(n) + ">";
    return channel->isPlaying() && channel->clip ? channel->clip->name : "";
  }
};

TEST_F(SoundManagerTest, TheSwitchIsReadOnCreationOnWhenFreshOrTampered) {
  struct Case {
    int stored;  // -1: nothing stored
    bool tampered;
    bool on;
  };
  for (const Case c : {Case{-1, false, true}, Case{0, false, false}, Case{1, false, true}, Case{0, true, true}}) {
    Boot("Game", [&] {
      if (c.stored >= 0) DataStorage::StoreEnableSound(c.stored);
      if (c.tampered) world().GetService<StoreService>()->store().SetInt("EnableSound", 5);  // edited by hand
    });
    EXPECT_EQ(Sound().EnableSound(), c.on) << "stored " << c.stored << (c.tampered ? ", edited by hand" : "");
  }
}

TEST_F(SoundManagerTest, TheClickCutsTheUnlockOffAndTheMissionSoundPlaysOverThem) {
  Boot();
  Sound().PlayBallUnlockSound();
  EXPECT_EQ(Playing(1), "BallUnlock");
  Sound().PlayButtonClickSound();
  EXPECT_EQ(Playing(1), "ButtonClick") << "one channel: the click replaces the unlock";
  Sound().PlayMissionCompleteSound();
  EXPECT_EQ(Playing(2), "MissionComplete");
  EXPECT_EQ(Playing(1), "ButtonClick") << "the second channel plays over the first";
  harness->StepSeconds(1.0);
  EXPECT_EQ(Playing(1), "") << "a click is short";
}

TEST_F(SoundManagerTest, WithSoundOffNothingPlays) {
  Boot();
  Sound().EnableSound(false);
  Sound().PlayButtonClickSound();
  Sound().PlayBallUnlockSound();
  Sound().PlayMissionCompleteSound();
  EXPECT_EQ(Playing(1), "");
  EXPECT_EQ(Playing(2), "");
  EXPECT_EQ(DataStorage::RetrieveEnableSound(), 1) << "the switch itself stores nothing";
}

// Played through the sound service (silent in tests): what the mixer sounds after each tap.
TEST_F(SoundManagerTest, TapsOnTheShippedButtonsSoundThroughTheMixer) {
  Audio* audio = nullptr;
  Boot("Game", [&] {
    audio = &world().AddService(std::make_unique<Audio>());
    DataStorage::StoreCollectedDiamonds(0);
  });
  ASSERT_TRUE(audio->available());
  ToMainMenu();
  EXPECT_EQ(audio->PlayingCount(), 0) << "the menu is quiet";

  Tap("Canvas/MainMenuPanel/Buttons/BallsButton");
  EXPECT_EQ(Playing(1), "ButtonClick") << "a tap on a menu button clicks";
  EXPECT_EQ(audio->PlayingCount(), 1);
  harness->StepSeconds(1.1);  // the ball panel slides in

  const std::string page = "Canvas/BallsShopPanel/Container/Types/Type0/";
  Tap((page + "Ball00").c_str());  // the ball a fresh game owns
  EXPECT_EQ(Playing(1), "BallUnlock") << "a ball tap plays the unlock sound";
  Tap((page + "Ball01").c_str());  // a ball the balance cannot pay for
  EXPECT_EQ(Playing(1), "ButtonClick") << "the click cuts the unlock sound off";
  EXPECT_EQ(audio->PlayingCount(), 1);

  Send("ActivateMissionCompleteDialog", true);
  harness->Step();
  EXPECT_EQ(Playing(2), "MissionComplete") << "the mission-complete dialog opens with its sound";
  EXPECT_EQ(audio->PlayingCount(), 2) << "over the click";
}

}  // namespace
