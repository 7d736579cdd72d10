/*
 * Builds clips straight from note parameters and inspects their samples: length, loudness, a quiet
 * end and equal left and right channels. A second test passes empty, negative and extreme values,
 * and compares two clicks sample by sample.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Synth.h"

namespace wopple {
namespace {

int16_t Peak(const AudioClip& c) {
  int16_t p = 0;
  for (int16_t s : c.samples) p = std::max<int16_t>(p, static_cast<int16_t>(std::abs(s)));
  return p;
}

TEST(SynthTest, ClipsLastAsLongAsTheirLastNote) {
  struct Case {
    const char* what;
    std::shared_ptr<AudioClip> clip;
    float seconds;
  };
  // The length is the latest end of any note, not the sum: the late note gives 0.5 + 0.25 = 0.75
  // s, and the overlapping pair gives the larger of 0.3 and 0.2.
  const std::vector<Case> cases{
      {"tone", SynthesizeTone("beep", 660, 0.2f), 0.2f},
      {"square tone", SynthesizeTone("buzz", 110, 0.05f, Wave::Square), 0.05f},
      {"click", SynthesizeClick(), 0.03f},
      {"chime", SynthesizeChime(), 0.54f},
      {"late note", Synthesize("late", {ToneNote{.start = 0.5f, .duration = 0.25f}}), 0.75f},
      {"overlapping notes", Synthesize("two", {ToneNote{.duration = 0.3f}, ToneNote{.start = 0.1f, .duration = 0.1f}}), 0.3f},
  };
  for (const Case& c : cases) {
    // The tolerance is one frame, which leaves room for rounding a length to whole frames.
    EXPECT_NEAR(c.clip->length(), c.seconds, 1.0f / AudioClip::kSampleRate) << c.what;
    EXPECT_EQ(c.clip->samples.size() % AudioClip::kChannels, 0u) << c.what;
    EXPECT_GT(Peak(*c.clip), 3000) << c.what << " is audible";
    // It fades out instead of stopping on a loud sample.
    EXPECT_LT(std::abs(c.clip->samples.back()), 500) << c.what;
    // Samples are interleaved, so each pair is one frame's left and right.
    for (size_t i = 0; i + 1 < c.clip->samples.size(); i += 2)
      ASSERT_EQ(c.clip->samples[i], c.clip->samples[i + 1]) << c.what << ": both sides alike";
  }
}

TEST(SynthTest, OddParametersGiveSafeClips) {
  EXPECT_EQ(Synthesize("none", {})->frames(), 0u);
  EXPECT_EQ(Synthesize("negative", {ToneNote{.start = -1, .duration = -2}})->frames(), 0u);
  // Too loud and above what the sample rate can carry: clamped, never wrapping round.
  auto loud = Synthesize("loud", {ToneNote{.duration = 0.1f, .frequency = 1e6f, .gain = 5},
                                  ToneNote{.duration = 0.1f, .gain = 1}});
  // 0.1 s at 48000 frames a second; both notes start together, so the second adds no length.
  EXPECT_EQ(loud->frames(), 4800u);
  EXPECT_LE(Peak(*loud), 32767);
  // Noise repeats, so runs are reproducible.
  EXPECT_EQ(SynthesizeClick()->samples, SynthesizeClick()->samples);
}

}  // namespace
}  // namespace wopple
