/*
 * Feeds JSON note lists to LoadSynthSound through a temporary file and checks the clip or the
 * error text that comes back. Good input is judged by name, length and loudness; bad input must
 * give null and a message that points to the note and key at fault.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthFile.h"
#include "testing/TempDir.h"

using namespace wopple;

namespace {

// The directory goes away on return, so a clip has to be complete by then and cannot read its file
// later. The fixed file name is where the clip name "click" comes from.
std::shared_ptr<void> LoadText(const std::string& text, std::string& error) {
  wopple::testing::TempDir dir;
  std::ofstream(dir / "click.json") << text;
  return LoadSynthSound(dir / "click.json", error);
}

TEST(SynthFile, NotesBecomeAClipAsLongAsTheLastNote) {
  std::string error;
  auto clip = std::static_pointer_cast<AudioClip>(LoadText(
      R"({"notes": [{"duration": 0.05, "frequency": 1400, "wave": "Square", "gain": 0.3},
                    {"start": 0.08, "duration": 0.12, "frequency": 900, "endFrequency": 1800, "decay": 20}]})",
      error));
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->name, "click");
  // The second note ends last, at 0.08 + 0.12 = 0.2 s.
  EXPECT_NEAR(clip->length(), 0.2f, 0.005f);
  int loudest = 0;
  for (int16_t s : clip->Samples()) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  EXPECT_GT(loudest, 1000) << "it makes a sound";
}

TEST(SynthFile, ProblemsNameTheNoteAndTheKey) {
  // Two limits are covered. One note may not end after 30 s: a start of 40 plus a duration of 1
  // gives 41. The durations together may not pass 120 s: five notes of 25 s each end in time, but
  // the fifth raises the sum from 100 to 125, so notes[4] is blamed.
  const std::vector<std::pair<const char*, const char*>> cases{
      {R"({"notes": []})", "field \"notes\": needs at least 1 items, got 0"},
      {R"({"notes": [{"frequency": 440}]})", "notes[0]: field \"duration\": missing"},
      {R"({"notes": [{"duration": 0.1, "frequency": "high"}]})", "notes[0]: field \"frequency\": expected a number, got a string"},
      {R"({"notes": [{"duration": 0.1, "frequency": 440}, {"duration": 0.1, "frequency": 440, "wave": "Saw"}]})",
       "notes[1]: field \"wave\": \"Saw\" is not one of"},
      {R"({"notes": [{"duration": 0.1, "frequency": 440, "volume": 1}]})", "notes[0]: field \"volume\": unknown field"},
      {R"({"notes": [{"duration": -1, "frequency": 440}]})", "notes[0]: field \"duration\": must be positive"},
      {R"({"notes": [{"duration": 1e9, "frequency": 440}]})",
       "notes[0]: field \"duration\": the note would end at 1e+09 s; a sound lasts at most 30 s"},
      {R"({"notes": [{"start": 40, "duration": 1, "frequency": 440}]})", "notes[0]: field \"start\": the note would end at 41 s"},
      {R"({"notes": [{"duration": 25, "frequency": 440}, {"duration": 25, "frequency": 440},
                     {"duration": 25, "frequency": 440}, {"duration": 25, "frequency": 440},
                     {"duration": 25, "frequency": 440}]})",
       "notes[4]: field \"duration\": the notes add up to more than 120 s"},
      {R"({"notes": [{"duration": 0.1, "frequency": 1e999}]})", "notes[0].frequency: 1e999 is too large a number"},
      {R"({"notes": [)", "not valid JSON"},
  };
  for (const auto& [text, says] : cases) {
    std::string error;
    EXPECT_EQ(LoadText(text, error), nullptr) << text;
    // Searches for a part of the message, so text around it, such as the rest of a list of
    // choices, does not matter.
    EXPECT_NE(error.find(says), std::string::npos) << text << " -> " << error;
  }
}

}  // namespace
