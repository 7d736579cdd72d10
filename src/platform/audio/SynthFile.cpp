#include "platform/audio/SynthFile.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/audio/Synth.h"
#include "platform/content/JsonAsset.h"

namespace wopple {

using nlohmann::json;

namespace {

using Bad = AssetProblem;

float Number(const json& note, const char* key, float fallback, bool required, const std::string& where) {
  if (!note.contains(key)) {
    if (required) throw Bad(where + "\"" + key + "\" is missing");
    return fallback;
  }
  if (!note[key].is_number()) throw Bad(where + "\"" + key + "\" must be a number");
  return note[key].get<float>();
}

Wave WaveNamed(const json& note, const std::string& where) {
  if (!note.contains("wave")) return Wave::Sine;
  const std::string name = note["wave"].is_string() ? note["wave"].get<std::string>() : "";
  if (name == "Sine") return Wave::Sine;
  if (name == "Square") return Wave::Square;
  if (name == "Triangle") return Wave::Triangle;
  if (name == "Noise") return Wave::Noise;
  throw Bad(where + "\"wave\" must be one of \"Sine\" \"Square\" \"Triangle\" \"Noise\"");
}

std::string Seconds(float s) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", static_cast<double>(s));
  return text;
}

// A sound is made whole at start-up: its length and the work of making it stay bounded.
void CheckLength(const ToneNote& t, const std::string& where, float& noteSeconds) {
  if (t.start + t.duration > kMaxSynthSeconds)
    throw Bad(where + (t.start > kMaxSynthSeconds ? "\"start\"" : "\"duration\"") + ": the note would end at " +
              Seconds(t.start + t.duration) + "; a sound lasts at most " + Seconds(kMaxSynthSeconds));
  noteSeconds += t.duration;
  if (noteSeconds > kMaxSynthNoteSeconds)
    throw Bad(where + "\"duration\": the notes add up to more than " + Seconds(kMaxSynthNoteSeconds));
}

std::vector<ToneNote> Read(const json& j) {
  if (!j.is_object() || !j.contains("notes") || !j["notes"].is_array() || j["notes"].empty())
    throw Bad("\"notes\" must be an array of at least one note");
  std::vector<ToneNote> notes;
  float noteSeconds = 0;
  for (size_t i = 0; i < j["notes"].size(); ++i) {
    const json& n = j["notes"][i];
    const std::string where = "notes[" + std::to_string(i) + "]: ";
    if (!n.is_object()) throw Bad(where + "a note is an object");
    for (auto& [key, value] : n.items())
      if (key != "start" && key != "duration" && key != "frequency" && key != "endFrequency" && key != "wave" &&
          key != "gain" && key != "attack" && key != "decay")
        throw Bad(where + "unknown key \"" + key + "\"");
    ToneNote t;
    t.start = Number(n, "start", 0, false, where);
    t.duration = Number(n, "duration", 0, true, where);
    t.frequency = Number(n, "frequency", 0, true, where);
    t.endFrequency = Number(n, "endFrequency", 0, false, where);
    t.gain = Number(n, "gain", t.gain, false, where);
    t.attack = Number(n, "attack", t.attack, false, where);
    t.decay = Number(n, "decay", 0, false, where);
    t.wave = WaveNamed(n, where);
    if (t.start < 0) throw Bad(where + "\"start\" must not be negative");
    if (t.duration <= 0) throw Bad(where + "\"duration\" must be positive");
    if (t.frequency <= 0) throw Bad(where + "\"frequency\" must be positive");
    CheckLength(t, where, noteSeconds);
    notes.push_back(t);
  }
  return notes;
}

}  // namespace

std::shared_ptr<void> LoadSynthSound(const std::filesystem::path& file, std::string& error) {
  return LoadJsonAsset(file, error, [&file](const json& j) { return Synthesize(file.stem().string(), Read(j)); });
}

}  // namespace wopple
