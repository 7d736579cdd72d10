/*
 * Turns lists of notes into 16-bit stereo clips. SynthesizeLater measures the length and stores
 * the notes in the clip's make function; the samples are computed when AudioClip::Samples first
 * calls it. Synthesize goes the same way but calls Samples at once, and the tone, click and chime
 * are note lists handed to it. SynthFrames serves both the announced length and the buffer size,
 * so the two agree.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>

namespace wopple {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kRelease = 0.004f;  // the fade at every note's end, so it never clicks

// The phase is counted in cycles and must lie in 0..1. The triangle, for example, gives 1 at phase
// 0, 0 at 0.25 and -1 at 0.5. Noise ignores the phase and draws from the generator.
float Shape(Wave wave, float phase, std::minstd_rand& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Square: return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Noise: return std::uniform_real_distribution<float>(-1, 1)(noise);
  }
  return 0;
}

size_t SynthFrames(const std::vector<ToneNote>& notes) {
  float end = 0;
  // The latest end counts, not the last note in the list: a note starting at 0.5 s and lasting
  // 0.25 s needs at least 36000 frames.
  for (const ToneNote& n : notes) end = std::max(end, std::max(n.start, 0.0f) + std::max(n.duration, 0.0f));
  end = std::min(end, kMaxSynthSeconds);
  return static_cast<size_t>(std::ceil(end * AudioClip::kSampleRate));
}

// A few oscillators with envelopes are all the game needs; a synthesis library would be far more.
// The notes are mixed as floats in the very bytes the samples end in (a float a frame, then two
// 16-bit channels in its place), so a clip's making never holds twice its size (the music: 1.5 MiB).
std::vector<int16_t> SynthSamples(const std::vector<ToneNote>& notes) {
  static_assert(AudioClip::kChannels * sizeof(int16_t) == sizeof(float));
  constexpr float rate = AudioClip::kSampleRate;
  const size_t frames = SynthFrames(notes);
  std::vector<int16_t> samples(frames * AudioClip::kChannels, 0);  // all bits zero: 0.0f as floats
  auto* bytes = reinterpret_cast<unsigned char*>(samples.data());
  const auto mixAt = [bytes](size_t i) {
    float v;
    std::memcpy(&v, bytes + i * sizeof(float), sizeof v);
    return v;
  };
  // One generator runs through all the notes, so the order of noise notes affects the samples.
  std::minstd_rand noise(12345);
  for (const ToneNote& n : notes) {
    const float duration = std::clamp(n.duration, 0.0f, kMaxSynthSeconds);
    const size_t first = static_cast<size_t>(std::clamp(n.start, 0.0f, kMaxSynthSeconds) * rate);
    // The inner min keeps the unsigned subtraction from wrapping when a note starts past the
    // buffer's end; such a note gets a count of 0.
    const size_t count = std::min(static_cast<size_t>(duration * rate), frames - std::min(first, frames));
    const float f0 = std::clamp(n.frequency, 1.0f, rate / 2);
    const float f1 = n.endFrequency > 0 ? std::clamp(n.endFrequency, 1.0f, rate / 2) : f0;
    const float gain = std::clamp(n.gain, 0.0f, 1.0f);
    const float attack = std::max(n.attack, 0.0f);
    float phase = 0;
    for (size_t i = 0; i < count; ++i) {
      const float t = static_cast<float>(i) / rate;
      float env = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
      env *= std::exp(-std::max(n.decay, 0.0f) * t);
      // Falls in a straight line over the last 4 ms: 2 ms before the end the factor is 0.5. A note
      // shorter than kRelease never reaches full level.
      env *= std::min(1.0f, (duration - t) / kRelease);
      const float v = mixAt(first + i) + gain * env * Shape(n.wave, phase, noise);
      std::memcpy(bytes + (first + i) * sizeof(float), &v, sizeof v);
      // Adding up the phase frame by frame keeps the wave continuous while the frequency sweeps.
      // At 1200 Hz each frame adds 0.025 of a cycle.
      phase += (f0 + (f1 - f0) * (t / std::max(duration, 1e-6f))) / rate;
      phase -= std::floor(phase);
    }
  }
  // Each frame's float is read before its own four bytes are overwritten, so the conversion works
  // in place. Clamping comes first because overlapping notes can add up beyond 1, which would not
  // fit 16 bits.
  for (size_t i = 0; i < frames; ++i) {
    const auto s = static_cast<int16_t>(std::clamp(mixAt(i), -1.0f, 1.0f) * 32767.0f);
    for (int c = 0; c < AudioClip::kChannels; ++c) samples[i * AudioClip::kChannels + static_cast<size_t>(c)] = s;
  }
  return samples;
}

}  // namespace

std::shared_ptr<AudioClip> SynthesizeLater(std::string name, std::vector<ToneNote> notes) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  // Must come before the notes are moved into the lambda, which leaves nothing to measure.
  clip->madeFrames = SynthFrames(notes);
  clip->make = [notes = std::move(notes)] { return SynthSamples(notes); };
  return clip;
}

std::shared_ptr<AudioClip> Synthesize(std::string name, const std::vector<ToneNote>& notes) {
  auto clip = SynthesizeLater(std::move(name), notes);
  clip->Samples();
  return clip;
}

std::shared_ptr<AudioClip> SynthesizeTone(std::string name, float frequency, float seconds, Wave wave) {
  ToneNote n;
  n.frequency = frequency;
  n.duration = seconds;
  n.wave = wave;
  return Synthesize(std::move(name), {n});
}

std::shared_ptr<AudioClip> SynthesizeClick(std::string name) {
  ToneNote body{.duration = 0.03f, .frequency = 1800, .endFrequency = 900, .wave = Wave::Triangle, .gain = 0.5f,
                .attack = 0.001f, .decay = 90};
  ToneNote tick{.duration = 0.006f, .wave = Wave::Noise, .gain = 0.25f, .attack = 0.0005f, .decay = 300};
  return Synthesize(std::move(name), {body, tick});
}

std::shared_ptr<AudioClip> SynthesizeChime(std::string name) {
  ToneNote low{.duration = 0.35f, .frequency = 880, .gain = 0.35f, .attack = 0.004f, .decay = 7};
  ToneNote high{.start = 0.09f, .duration = 0.45f, .frequency = 1318.5f, .gain = 0.35f, .attack = 0.004f, .decay = 6};
  return Synthesize(std::move(name), {low, high});
}

}  // namespace wopple
