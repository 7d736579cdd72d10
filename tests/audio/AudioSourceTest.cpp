/*
 * Checks AudioSource and the Audio service in three settings: a world without the service, where a
 * clip runs on stepped game time; a world that owns one, where plays take mixer channels in wall
 * time; and an Audio that falls back to another driver or opens its device late. Stepping the
 * world moves the first kind on, while the mixer tests sleep until sounds end. Expected channel
 * volumes are products on a scale where 128 is full: the play's own volume times its group's.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "platform/engine/World.h"
#include "testing/Frames.h"

namespace wopple {
namespace {

// No Audio service at all: sources keep time in game seconds.
TEST(HeadlessAudioSourceTest, KeepsTimeByTheClipsLength) {
  World world;
  AudioSource& source = world.CreateObject("Sfx").AddComponent<AudioSource>();
  source.Play();
  EXPECT_FALSE(source.isPlaying()) << "no clip, nothing to play";

  source.clip = SynthesizeTone("beep", 440, 0.5f);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  testing::StepSeconds(world, 0.4);
  EXPECT_TRUE(source.isPlaying());
  // The clip has run 0.4 of its 0.5 s. A second at time scale 0 adds nothing, so it still plays;
  // the later 0.2 s brings it to 0.6 s, past its end.
  world.time().timeScale = 0;  // game time stands still, and so does the clip
  testing::StepSeconds(world, 1);
  EXPECT_TRUE(source.isPlaying());
  world.time().timeScale = 1;
  testing::StepSeconds(world, 0.2);
  EXPECT_FALSE(source.isPlaying());

  source.Play();  // from the start again
  testing::StepSeconds(world, 0.3);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());

  source.loop = true;
  source.Play();
  // Three seconds are six lengths of the 0.5 s clip, so only looping can keep it playing.
  testing::StepSeconds(world, 3);
  EXPECT_TRUE(source.isPlaying());
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying()) << "disabling stops it";
  source.Play();
  EXPECT_FALSE(source.isPlaying()) << "a disabled source does not play";
  source.PlayOneShot(source.clip);  // harmless
}

TEST(HeadlessAudioSourceTest, PlayOnAwakePlaysEachTimeItIsShown) {
  World world;
  GameObject& music = world.CreateObject("Music");
  // Hidden before the component is added, so that the clip and playOnAwake are both set by the
  // time the object first becomes active.
  music.SetActive(false);
  AudioSource& source = music.AddComponent<AudioSource>();
  source.clip = SynthesizeTone("hum", 220, 1);
  source.playOnAwake = true;
  EXPECT_FALSE(source.isPlaying());
  music.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  music.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  world.Destroy(music);
  testing::Step(world);
}

// Waits up to two seconds of wall time for the mixer to finish.
bool FinishesSoon(const AudioSource& s) {
  // The mixer plays in real time, so the wait sleeps instead of stepping the world. The loop
  // leaves as soon as the source stops; 200 rounds of 10 ms are the limit.
  for (int i = 0; i < 200 && s.isPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !s.isPlaying();
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The world owns the service and the fixture keeps a plain pointer to it, valid while the
    // world lives. If the assertion below fails, the test body does not run.
    audio = &world.AddService(std::make_unique<Audio>());
    ASSERT_TRUE(audio->available()) << "the dummy driver always plays";
  }
  World world;
  Audio* audio = nullptr;
};

TEST_F(MixerTest, SourcesPlayAndStopThroughTheMixer) {
  AudioSource& source = world.CreateObject("Sfx").AddComponent<AudioSource>();
  source.clip = SynthesizeClick();
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(audio->PlayingCount(), 1);
  source.Play();  // a restart cuts the first play off
  // A count of 2 here would mean that the restart took a new channel and left the first play
  // sounding.
  EXPECT_EQ(audio->PlayingCount(), 1);
  EXPECT_TRUE(FinishesSoon(source)) << "a 30 ms click ends by itself";

  // A looping clip cannot end by itself, so the silence checked below can only come from Stop.
  source.clip = SynthesizeTone("long", 300, 5);
  source.loop = true;
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(audio->PlayingCount(), 0);
  audio->SetMasterVolume(0.3f);
  EXPECT_FLOAT_EQ(audio->masterVolume(), 0.3f);
}

TEST_F(MixerTest, ManySoundsAtOnceGetChannels) {
  // All forty sources share this one clip. At 5 s it outlasts the start loop and the checks, so
  // the count of 40 is not lowered by sounds that end early.
  auto clip = SynthesizeTone("long", 300, 5);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 40; ++i) {
    AudioSource& s = world.CreateObject("S" + std::to_string(i)).AddComponent<AudioSource>();
    s.clip = clip;
    s.Play();
    sources.push_back(&s);
  }
  for (AudioSource* s : sources) EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(audio->PlayingCount(), 40);
  sources.front()->gameObject().SetActive(false);
  EXPECT_EQ(audio->PlayingCount(), 39);
  EXPECT_TRUE(sources.back()->isPlaying()) << "stopping one leaves the others";
}

TEST_F(MixerTest, ClipsNobodyHoldsLeaveTheCache) {
  AudioSource& source = world.CreateObject("Sfx").AddComponent<AudioSource>();
  // The clip is a temporary that the test does not keep and source.clip stays unset, so nothing in
  // the test holds it once the call returns.
  source.PlayOneShot(SynthesizeClick());
  EXPECT_EQ(audio->CachedClips(), 1u);
  for (int i = 0; i < 200 && audio->PlayingCount() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Sleeping runs no world frame. The step gives the world one after the sound has ended, before
  // the cache is read.
  testing::Step(world);
  EXPECT_EQ(audio->CachedClips(), 0u);
}

TEST_F(MixerTest, MusicAndEffectsFollowTheirOwnVolumeOnTheMixer) {
  auto music = SynthesizeTone("tune", 300, 5);
  auto effect = SynthesizeTone("hum", 500, 5);
  // Marked before it is played, so the channel starts in the Music group; the unmarked clip
  // follows Effects.
  audio->MarkAsMusic(music);
  uint64_t id = 0;
  const int tune = audio->Play(music, 0.5f, true, id);
  const int hum = audio->Play(effect, 1.0f, true, id);
  ASSERT_GE(tune, 0);
  ASSERT_GE(hum, 0);
  // 0.5 * 128 = 64 while the group is at full volume. Halving the Music group gives 0.5 * 0.5 *
  // 128 = 32, and Effects at 0.25 brings the other channel from 128 to 32.
  EXPECT_EQ(audio->ChannelMixVolume(tune), 64) << "the source's own volume";
  audio->SetGroupVolume(SoundGroup::Music, 0.5f);
  EXPECT_EQ(audio->ChannelMixVolume(tune), 32) << "the playing music follows at once";
  EXPECT_EQ(audio->ChannelMixVolume(hum), 128) << "the effects do not";
  audio->SetGroupVolume(SoundGroup::Effects, 0.25f);
  EXPECT_EQ(audio->ChannelMixVolume(hum), 32);
  const int later = audio->Play(effect, 1.0f, false, id);
  EXPECT_EQ(audio->ChannelMixVolume(later), 32) << "a sound started later takes its group's volume";
  audio->SetGroupVolume(SoundGroup::Music, 7);
  EXPECT_FLOAT_EQ(audio->groupVolume(SoundGroup::Music), 1) << "volumes stay within 0..1";
}

TEST(AudioFallbackTest, NoDeviceFallsBackToTheDummyDriver) {
  // A driver that does not exist stands for a machine with no sound device.
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied, because setenv may invalidate the pointer that getenv returned. After this, the
  // pointer only tells whether the variable was set at all.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "nosuchdevice", 1);
  {
    // The inner scope destroys this Audio before the environment is put back. The variable is set
    // beforehand because the constructor already opens the device.
    Audio audio;
    EXPECT_TRUE(audio.available());
    EXPECT_STREQ(audio.driver(), "dummy");
    uint64_t id = 0;
    const int ch = audio.Play(SynthesizeClick(), 1, false, id);
    EXPECT_GE(ch, 0);
    EXPECT_TRUE(audio.IsPlaying(ch, id));
  }
  // A variable that was unset must be removed again, not left behind as an empty string, or later
  // tests in the process would see a different environment.
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

// A window opens the device after its first frame; a sound asked for before that opens it
// then, and its volumes set meanwhile hold.
TEST(AudioOpenLaterTest, TheFirstSoundOpensTheDeviceWithTheVolumesSetBefore) {
  World world;
  Audio& audio = world.AddService(std::make_unique<Audio>(/*openNow=*/false));
  EXPECT_FALSE(audio.available());
  audio.SetGroupVolume(SoundGroup::Effects, 0.5f);
  AudioSource& source = world.CreateObject("Sfx").AddComponent<AudioSource>();
  source.clip = SynthesizeTone("long", 300, 5);
  source.Play();
  ASSERT_TRUE(audio.available());
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(audio.PlayingCount(), 1);
  // Ends the 5 s clip, so that the click below is the play whose channel volume is read: 1 * 0.5 *
  // 128 = 64.
  source.Stop();
  uint64_t id = 0;
  const int ch = audio.Play(SynthesizeClick(), 1, false, id);
  EXPECT_EQ(audio.ChannelMixVolume(ch), 64) << "the effects' volume set before the device opened";
  EXPECT_TRUE(audio.Open()) << "opening again keeps the device";
}

}  // namespace
}  // namespace wopple
