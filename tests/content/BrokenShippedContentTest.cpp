// The shipped content with one thing broken at a time: the content check and a start of the game
// both stop with exit 1 and a line naming the file and the field, never a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "testing/RunWopple.h"
#include "testing/TempDir.h"

namespace {

namespace fs = std::filesystem;
using wopple::testing::ReadWholeFile;
using wopple::testing::RunWopple;
using wopple::testing::TempDir;

// Replaces the first `from` in `file`; the case fails if the shipped file no longer has it.
void ReplaceFirst(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = ReadWholeFile(file);
  const size_t at = text.find(from);
  // A fatal assertion leaves this function alone: the file stays as it was and the calling test
  // goes on, already marked as failed.
  ASSERT_NE(at, std::string::npos) << file << " no longer holds " << from;
  text.replace(at, from.size(), to);
  // Opening the stream empties the file, and the temporary closes at the end of the statement, so
  // the new text is on disk before the program is run on it.
  std::ofstream(file) << text;
}

// A scene of `levels` objects, each the only child of the one before.
std::string NestedScene(int levels) {
  std::string text = R"({"objects": [)";
  // Each turn opens one object and its children list, and the loop below closes as many. The
  // innermost object is added between them, so 1 level gives two objects, one inside the other,
  // and 40 levels give 41, past the nesting limit of 32 named in the expected message. Built with
  // loops, the 10000-level text needs no recursion here.
  for (int i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
  text += R"({"name": "N"})";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text + "]}";
}

// One way to break the content. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores. The change is applied to a copy of the content folder,
// and the expected text must appear in the errors of both runs.
struct Break {
  const char* name;
  std::function<void(const fs::path& content)> apply;
  const char* says;  // a piece of the problem line: the file and the field
};

const std::vector<Break>& Breaks() {
  // Built on the first call and then shared, so the range of tests, the test body and the name
  // function see the same rows under the same indexes. The two number sizes test different limits:
  // 1e999 is too large even for a double, while 1e300 fits a double but not a float, which ends
  // near 3.4e38.
  static const std::vector<Break> breaks{
      {"ThemeSkyColourOfTheWrongType",
       [](const fs::path& c) { ReplaceFirst(c / "scenes/Game.json", "\"horizon\": \"#F0F2F6\"", "\"horizon\": 7"); },
       "scenes/Game.json: Managers: component ThemeManager: field \"platformThemeLightSkies\": item 0: member "
       "\"horizon\": expected a colour"},
      {"ShadowOfAMaterialOutOfRange",
       [](const fs::path& c) { ReplaceFirst(c / "materials/Obstacle.json", "\"shadow\": 0.4", "\"shadow\": 4"); },
       "materials/Obstacle.json: field \"shadow\": 4 is outside 0 to 1"},
      {"NumberTooLargeInAScene",
       [](const fs::path& c) { ReplaceFirst(c / "scenes/Run.json", "\"fieldOfView\": 60", "\"fieldOfView\": 1e999"); },
       "scenes/Run.json: objects[0].components[0].fieldOfView: 1e999 is too large a number"},
      {"NumberTooLargeForAFloat",
       [](const fs::path& c) { ReplaceFirst(c / "scenes/Run.json", "\"fieldOfView\": 60", "\"fieldOfView\": 1e300"); },
       "scenes/Run.json: objects[0].components[0].fieldOfView: 1e300 is too large a number"},
      {"NumberTooLargeInATemplate",
       [](const fs::path& c) { ReplaceFirst(c / "templates/Ball.json", "\"material\": \"Ball\"", "\"material\": \"Ball\", \"x\": 1e999"); },
       "templates/Ball.json: object.components[2].x: 1e999"},
      {"NumberTooLargeInAPart",
       [](const fs::path& c) {
         // The extra key x is there to carry the number. The expected line gives the value's path
         // inside the part file, and the minus sign covers overflow on the negative side.
         ReplaceFirst(c / "scenes/parts/GameHUDPanel.json", "\"sprite\": \"Diamond\"", "\"sprite\": \"Diamond\", \"x\": -1e999");
       },
       "scenes/parts/GameHUDPanel.json: object.children[4].components[1].x: -1e999"},
      {"NumberTooLargeInAConfigFile",
       [](const fs::path& c) { ReplaceFirst(c / "config/store.json", "\"checkKeys\"", "\"n\": 1e999, \"checkKeys\""); },
       "config/store.json: n: 1e999 is too large a number"},
      {"AssetThatIsAFolder",
       [](const fs::path& c) {
         // The file has to go first, as a folder cannot be created under a name already taken. The
         // path then still exists, so a mere test for existence would let it through.
         fs::remove(c / "sounds/Music.json");
         fs::create_directory(c / "sounds/Music.json");
       },
       "templates/Ball.json: Ball/Music: component AudioSource: field \"clip\": sounds/Music.json: is a folder, not a file"},
      {"AssetThatIsASymlinkLoop",
       [](const fs::path& c) {
         fs::remove(c / "sprites/Diamond.svg");
         // The target is relative to the link's own folder, so the link points at itself.
         // Following it fails in the system with the message expected below.
         fs::create_symlink("Diamond.svg", c / "sprites/Diamond.svg");
       },
       "field \"sprite\": sprites/Diamond.svg: Too many levels of symbolic links"},
      {"TextureThatIsASymlinkLoop",
       [](const fs::path& c) {
         // The broken texture is used by the Track material, so the problem surfaces one step up,
         // at the field that asks for the material.
         fs::remove(c / "textures/ThemeSlate_Track.svg");
         fs::create_symlink("ThemeSlate_Track.svg", c / "textures/ThemeSlate_Track.svg");
       },
       "field \"material\": cannot load materials/Track.json"},
      {"TemplateThatIsASymlinkLoop",
       [](const fs::path& c) { fs::create_symlink("Loop.json", c / "templates/Loop.json"); },
       "templates/Loop.json: Too many levels of symbolic links"},
      {"PartThatIsAFolder",
       [](const fs::path& c) {
         // A scene part instead of an asset: here the expected line names the part file itself,
         // not a field that refers to it.
         fs::remove(c / "scenes/parts/Flash.json");
         fs::create_directory(c / "scenes/parts/Flash.json");
       },
       "scenes/parts/Flash.json: cannot be read: is a folder, not a file"},
      {"AssetNameLongerThanAFileName",
       [](const fs::path& c) {
         // At 300 characters the name is well past the limit of 100. The message quotes just the
         // start of it, followed by dots, so the expected text does too.
         ReplaceFirst(c / "scenes/parts/GameHUDPanel.json", "\"sprite\": \"Diamond\"", "\"sprite\": \"" + std::string(300, 'x') + "\"");
       },
       "field \"sprite\": bad sprite name 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...': the name is longer than 100"},
      {"TextureNameLongerThanAFileName",
       [](const fs::path& c) {
         // The same overlong name, this time given by a material for its texture. The expected
         // text is the reason alone, without the file or field.
         ReplaceFirst(c / "materials/Track.json", "\"ThemeSlate_Track\"", "\"" + std::string(300, 'x') + "\"");
       },
       "the name is longer than 100 characters"},
      {"SoundOf1e9Seconds",
       [](const fs::path& c) { ReplaceFirst(c / "sounds/ButtonClick.json", "\"duration\": 0.035", "\"duration\": 1e9"); },
       "sounds/ButtonClick.json: notes[0]: field \"duration\": the note would end at 1e+09 s; a sound lasts at most 30 s"},
      {"SoundOfAnHour",
       [](const fs::path& c) { ReplaceFirst(c / "sounds/ButtonClick.json", "\"duration\": 0.035", "\"duration\": 3600"); },
       "sounds/ButtonClick.json: notes[0]: field \"duration\": the note would end at 3600 s"},
      {"TenThousandLevelsOfChildren",
       [](const fs::path& c) { std::ofstream(c / "scenes/Deep.json") << NestedScene(10000); },
       "scenes/Deep.json: objects[0].children[0]"},
      {"FortyLevelsOfChildren",
       [](const fs::path& c) { std::ofstream(c / "scenes/Deep.json") << NestedScene(40); },
       "scenes/Deep.json: N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N/N: \"children\": objects nested deeper than 32"},
      {"AnimationKeyOfTheWrongType",
       [](const fs::path& c) { ReplaceFirst(c / "animations/Spin.json", "\"keys\": [[0,", "\"keys\": [[\"zero\","); },
       "cannot load animations/Spin.json: states[0].tracks[0]: field \"keys\": item 0: expected [time, [x, y, z]] of numbers"},
      {"SoundNoteOfTheWrongType",
       [](const fs::path& c) { ReplaceFirst(c / "sounds/ButtonClick.json", "\"gain\": 0.4", "\"gain\": [0.4]"); },
       "sounds/ButtonClick.json: notes[0]: field \"gain\": expected a number, got an array"},
      {"CrashShakeOfTheWrongType",
       [](const fs::path& c) { ReplaceFirst(c / "templates/CrashPunch.json", "\"shakeSeconds\": 0.4", "\"shakeSeconds\": \"long\""); },
       "templates/CrashPunch.json: CrashPunch: component CrashPunch: field \"shakeSeconds\": expected a number, got a string"},
      {"CrashPunchWithoutItsFlash",
       [](const fs::path& c) { ReplaceFirst(c / "templates/CrashPunch.json", "\"flash\": \"Flash\",", ""); },
       "templates/CrashPunch.json: CrashPunch: component CrashPunch: field \"flash\": must be set"},
      {"SpeedLinesRateOfTheWrongType",
       [](const fs::path& c) { ReplaceFirst(c / "scenes/Game.json", "\"rateAtTopSpeed\": 170", "\"rateAtTopSpeed\": true"); },
       "scenes/Game.json: Warp: component WarpParticleFollow: field \"rateAtTopSpeed\": expected a number, got a bool"},
  };
  return breaks;
}

// The parameter is an index into Breaks(), not the row itself.
class BrokenShippedContent : public ::testing::TestWithParam<size_t> {};

// Runs the program twice on the same broken copy, first as a content check and then as a headless
// start, and asks both for exit code 1 and the same piece of text. A crash would end with another
// code, and a start that ignored the fault would not report the line.
TEST_P(BrokenShippedContent, IsReportedWithItsFileAndFieldInsteadOfACrash) {
  const Break& b = Breaks()[GetParam()];
  TempDir dir;
  const fs::path content = dir / "content";
  // The whole content folder is copied for each case, so a break cannot reach the source content
  // or another case.
  fs::copy(WOPPLE_SOURCE_CONTENT, content, fs::copy_options::recursive);
  b.apply(content);
  const auto check = RunWopple("--check-content --content " + content.string());
  EXPECT_EQ(check.code, 1) << check.errors;
  EXPECT_NE(check.errors.find(b.says), std::string::npos) << check.errors;
  // The start also gets a data folder inside the temporary one, so whatever it stores there goes
  // when the test ends. Its one second is a limit for a start that wrongly succeeds.
  const auto start = RunWopple("--headless --seconds 1 --content " + content.string() + " --data-dir " +
                               (dir / "data").string());
  EXPECT_EQ(start.code, 1) << start.errors;
  EXPECT_NE(start.errors.find(b.says), std::string::npos) << start.errors;
}

// The end of the range is exclusive, so the indexes run from 0 to the last row, and a row added to
// the table becomes a test with no change here. The function at the end names each test after its
// row instead of its number.
INSTANTIATE_TEST_SUITE_P(Table, BrokenShippedContent, ::testing::Range<size_t>(0, Breaks().size()),
                         [](const auto& info) { return std::string(Breaks()[info.param].name); });

}  // namespace
