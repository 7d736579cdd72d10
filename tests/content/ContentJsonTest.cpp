/*
 * Pushes JSON text just past its size limits and then just up to them, and plants awkward entries
 * in a content folder, to hold the readers to reporting bad input as text instead of throwing. The
 * parser is handed strings directly, while the file functions work on a temporary folder built by
 * the test. A failure shows as an empty result with a message in the error argument or, for a
 * listing, as entries added to the problem list.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentJson.h"
#include "platform/content/ContentLimits.h"
#include "testing/TempDir.h"

namespace {

using namespace wopple;
namespace fs = std::filesystem;

std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

struct Limit {
  const char* name;
  std::string text;
  std::string says;  // the whole message: where, then what
};

TEST(ContentJson, EachLimitStopsTheReadingAndSaysWhere) {
  // The long inputs go one past their limit: 10000 times "0," and a last 0 make 10001 items. 1e999
  // overflows even a double, while -4e38 fits a double and is refused because a float ends near
  // 3.4e38.
  const std::vector<Limit> cases{
      {"overflowing number", R"({"a": [1, {"b": 1e999}]})", "a[1].b: 1e999 is too large a number"},
      {"number beyond a float", R"({"a": -4e38})", "a: -4e38 is too large a number"},
      {"long string", R"({"label": ")" + std::string(limits::kMaxStringLength + 1, 'x') + "\"}",
       "label: a string of 1025 characters; at most 1024"},
      {"long key", "{\"" + std::string(limits::kMaxStringLength + 1, 'k') + "\": 1}",
       "a key: a string of 1025 characters; at most 1024"},
      {"long array", R"({"list": [)" + Repeat("0,", limits::kMaxItems) + "0]}", "list: more than 10000 items"},
      {"deep nesting", Repeat("[", 200) + Repeat("]", 200), "[0][0][0][0][0][0]...[0][0][0][0][0][0]: nested deeper than 100 levels"},
      {"syntax", R"({"a": })", "not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 7"},
  };
  for (const Limit& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseContentJson(c.text, error)) << c.name;
    // Compares only the front of the message, since the JSON library's own wording runs on after
    // the syntax case's text.
    EXPECT_EQ(error.substr(0, c.says.size()), c.says) << c.name;
  }
}

TEST(ContentJson, ReadsWhatIsJustWithinTheLimits) {
  // The outer object counts as a level, so kMaxJsonDepth - 1 arrays inside it land exactly on the
  // limit.
  const std::string text = R"({"n": 3.4e38, "big": 18446744073709551615, "s": ")" + std::string(limits::kMaxStringLength, 's') +
                           R"(", "list": [)" + Repeat("0,", limits::kMaxItems - 1) + "0], \"deep\": " +
                           Repeat("[", limits::kMaxJsonDepth - 1) + Repeat("]", limits::kMaxJsonDepth - 1) + "}";
  std::string error;
  const auto j = ParseContentJson(text, error);
  ASSERT_TRUE(j) << error;
  EXPECT_EQ((*j)["list"].size(), limits::kMaxItems);
  EXPECT_FLOAT_EQ((*j)["n"].get<float>(), 3.4e38f);
}

TEST(ContentFiles, FoldersLoopsAndLongNamesAreProblemsNotExceptions) {
  wopple::testing::TempDir dir;
  fs::create_directories(dir / "sprites" / "Folder.svg");
  // The link's target is its own name in the same folder, so following it never ends.
  fs::create_symlink("Loop.svg", dir / "sprites" / "Loop.svg");
  std::ofstream(dir / "sprites" / "Good.svg") << "<svg/>";
  std::vector<std::string> problems;
  const auto files = ListContentFiles(dir.path(), "sprites", {".svg"}, problems);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename(), "Good.svg");
  ASSERT_EQ(problems.size(), 2u);
  // The check fits the folder and the loop alike, so it holds in whichever order the directory
  // yields them.
  EXPECT_EQ(problems[0].find("sprites/") == 0 && problems[0].find(": ") != std::string::npos, true) << problems[0];

  std::string error;
  EXPECT_TRUE(FindContentFile(dir.path(), "sprites", "Folder", {".svg"}, error).empty());
  EXPECT_EQ(error, "sprites/Folder.svg: is a folder, not a file");
  EXPECT_TRUE(FindContentFile(dir.path(), "sprites", "Loop", {".svg"}, error).empty());
  EXPECT_EQ(error, "sprites/Loop.svg: Too many levels of symbolic links");
  EXPECT_TRUE(FindContentFile(dir.path(), "sprites", std::string(300, 'x'), {".svg"}, error).empty());
  EXPECT_EQ(error, "the name is longer than 100 characters");
  EXPECT_TRUE(FindContentFile(dir.path(), "sprites", "Tab\tName", {".svg"}, error).empty());
  EXPECT_EQ(error, "the name holds a control character");
  EXPECT_EQ(FindContentFile(dir.path(), "sprites", "Good", {".png", ".svg"}, error), dir / "sprites" / "Good.svg");

  EXPECT_FALSE(ReadContentJson(dir / "sprites" / "Folder.svg", error));
  EXPECT_EQ(error, "cannot be read: is a folder, not a file");
  // The brackets bring the file to 4194306 bytes, two over the limit. The text is otherwise a
  // valid empty array, so only its size can be refused. The unnamed stream closes at the end of
  // the statement, which puts the bytes on disk before the read.
  std::ofstream(dir / "big.json") << "[" << Repeat(" ", limits::kMaxJsonFileBytes) << "]";
  EXPECT_FALSE(ReadContentJson(dir / "big.json", error));
  EXPECT_NE(error.find("at most 4194304 are read"), std::string::npos) << error;
}

}  // namespace
