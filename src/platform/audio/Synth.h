#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace wopple {

// Sounds made in code, so the game has clicks and chimes without shipping files.
enum class Wave { Sine, Square, Triangle, Noise };

// One note of a synthesised clip.
struct ToneNote {
  float start = 0;         // seconds into the clip
  float duration = 0.1f;   // seconds
  float frequency = 440;   // Hz at the start
  float endFrequency = 0;  // Hz at the end, for a sweep; 0 keeps `frequency`
  Wave wave = Wave::Sine;
  float gain = 0.5f;       // 0..1
  float attack = 0.005f;   // seconds of fade-in
  float decay = 0;         // exponential fade per second (0: none); the note always ends in a
                           // short fade-out so it never clicks
};

// The longest clip made, and the most note time mixed into one (the work of making it): a clip
// is held whole in memory (48000 stereo frames a second, 5.5 MB for 30 s) once it is made.
inline constexpr float kMaxSynthSeconds = 30;
inline constexpr float kMaxSynthNoteSeconds = 120;

// The notes mixed into one clip as long as the last note's end; values out of range are
// clamped, a clip of no notes is empty, and nothing sounds after kMaxSynthSeconds. Noise is
// repeatable (a fixed seed).
std::shared_ptr<AudioClip> Synthesize(std::string name, const std::vector<ToneNote>& notes);
// The same clip, only described: its samples are made when it is first played (AudioClip::Samples).
std::shared_ptr<AudioClip> SynthesizeLater(std::string name, std::vector<ToneNote> notes);

// A short tone, a click and a rising two-note chime, for interface feedback.
std::shared_ptr<AudioClip> SynthesizeTone(std::string name, float frequency, float seconds, Wave wave = Wave::Sine);
std::shared_ptr<AudioClip> SynthesizeClick(std::string name = "click");
std::shared_ptr<AudioClip> SynthesizeChime(std::string name = "chime");

}  // namespace wopple
