/*
 * Reads a sound's notes from a declared file and returns a clip that is not yet computed.
 * LoadSynthSound lets the reader check keys and wave names, copies each record into a ToneNote,
 * has CheckNotes test the limits, and passes the notes to SynthesizeLater. A failure at either
 * check returns nullptr with the reason in the error string.
 */
#include "platform/audio/SynthFile.h"

#include <cstdio>

#include "platform/audio/Synth.h"
#include "platform/content/DeclaredReader.h"

namespace wopple {

namespace {

// One note as a sound file gives it, declared like a component's fields; the defaults are a
// ToneNote's.
struct NoteRecord {
  float start = ToneNote{}.start;
  // Both required values start at 0, which CheckNotes rejects.
  float duration = 0;
  float frequency = 0;
  float endFrequency = ToneNote{}.endFrequency;
  std::string wave = "Sine";
  float gain = ToneNote{}.gain;
  float attack = ToneNote{}.attack;
  float decay = ToneNote{}.decay;
  static void DeclareMembers(MemberList<NoteRecord>& m) {
    m.Add("start", &NoteRecord::start);
    m.Add("duration", &NoteRecord::duration).Required();
    m.Add("frequency", &NoteRecord::frequency).Required();
    m.Add("endFrequency", &NoteRecord::endFrequency);
    m.Add("wave", &NoteRecord::wave).OneOf({"Sine", "Square", "Triangle", "Noise"});
    m.Add("gain", &NoteRecord::gain);
    m.Add("attack", &NoteRecord::attack);
    m.Add("decay", &NoteRecord::decay);
  }
};

struct SoundFile {
  std::vector<NoteRecord> notes;
  static void DeclareMembers(MemberList<SoundFile>& m) { m.Add("notes", &SoundFile::notes).Required().AtLeast(1); }
};

// Sine is also the fallback, so a wave added to the OneOf list but not here would play as a sine.
Wave WaveNamed(const std::string& name) {
  if (name == "Square") return Wave::Square;
  if (name == "Triangle") return Wave::Triangle;
  if (name == "Noise") return Wave::Noise;
  return Wave::Sine;
}

std::string Seconds(float s) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", static_cast<double>(s));
  return text;
}

// What a declaration cannot say: signs, and a sound made whole at start-up stays bounded in its
// length and the work of making it. The first problem, in the reader's format.
std::string CheckNotes(const std::string& file, const std::vector<ToneNote>& notes) {
  float noteSeconds = 0;
  for (size_t i = 0; i < notes.size(); ++i) {
    const ToneNote& t = notes[i];
    const std::string at = "notes[" + std::to_string(i) + "]";
    if (t.start < 0) return FieldProblem(file, at, "start", "must not be negative");
    if (t.duration <= 0) return FieldProblem(file, at, "duration", "must be positive");
    if (t.frequency <= 0) return FieldProblem(file, at, "frequency", "must be positive");
    // Blames the start only when it is past the limit by itself: start 31 names "start", while
    // start 29.5 with duration 1 ends at 30.5 and names "duration".
    if (t.start + t.duration > kMaxSynthSeconds)
      return FieldProblem(file, at, t.start > kMaxSynthSeconds ? "start" : "duration",
                          "the note would end at " + Seconds(t.start + t.duration) + "; a sound lasts at most " +
                              Seconds(kMaxSynthSeconds));
    // Overlapping notes can stay within the length limit and still cost too much to mix. Five
    // notes of 25 s all starting at 0 end at 25 s but add up to 125 s, so notes[4] is refused.
    noteSeconds += t.duration;
    if (noteSeconds > kMaxSynthNoteSeconds)
      return FieldProblem(file, at, "duration", "the notes add up to more than " + Seconds(kMaxSynthNoteSeconds));
  }
  return {};
}

}  // namespace

std::shared_ptr<void> LoadSynthSound(const std::filesystem::path& file, std::string& error) {
  const std::optional<SoundFile> f = ReadDeclaredAsset<SoundFile>(file, error);
  if (!f) return nullptr;
  std::vector<ToneNote> notes;
  // Records are copied one for one and in order, so the index CheckNotes reports is the note's
  // place in the file. Gain, attack and decay go unchecked because the mixing clamps them.
  for (const NoteRecord& n : f->notes) {
    ToneNote t;
    t.start = n.start;
    t.duration = n.duration;
    t.frequency = n.frequency;
    t.endFrequency = n.endFrequency;
    t.wave = WaveNamed(n.wave);
    t.gain = n.gain;
    t.attack = n.attack;
    t.decay = n.decay;
    notes.push_back(t);
  }
  // An empty result means the notes passed.
  error = CheckNotes(ContentName(file), notes);
  if (!error.empty()) return nullptr;
  return SynthesizeLater(file.stem().string(), std::move(notes));
}

}  // namespace wopple
