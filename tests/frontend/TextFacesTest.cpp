// Which face each shipped text is set in, that the faces are found on the system, and what the
// game does when the display face is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/render/TextRaster.h"
#include "services/ServicesTesting.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;
namespace fs = std::filesystem;

namespace {

struct ShippedText {
  std::string text;
  std::string face;  // as the file names it; "Body" when it names none
};

// Every Text and TextMesh of the shipped scenes, parts and templates, by "file: object path".
std::map<std::string, ShippedText> ShippedTexts() {
  std::map<std::string, ShippedText> out;
  const fs::path content = std::getenv("WOPPLE_CONTENT");
  auto walk = [&](auto&& self, const nlohmann::json& object, const std::string& where) -> void {
    const std::string path = where + "/" + object.value("name", std::string("?"));
    for (const auto& c : object.value("components", nlohmann::json::array())) {
      const std::string type = c.value("type", std::string());
      if (type == "Text" || type == "TextMesh")
        out[path] = {c.value("text", std::string()), c.value("face", std::string("Body"))};
    }
    for (const auto& child : object.value("children", nlohmann::json::array())) self(self, child, path);
  };
  for (const char* folder : {"scenes", "templates"})
    for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      const nlohmann::json file = nlohmann::json::parse(in);
      const std::string name = fs::relative(entry.path(), content).string() + ":";
      if (file.contains("object")) walk(walk, file["object"], name);
      for (const auto& o : file.value("objects", nlohmann::json::array())) walk(walk, o, name);
    }
  return out;
}

TEST(TextFaces, ShippedTitlesScoresAndButtonsAreInTheInstalledDisplayFaceWithEveryLetterTheyShow) {
  const auto texts = ShippedTexts();
  // The display face is League Spartan, found on this system, not the bold body face standing in.
  TextRaster raster;
  ASSERT_NE(raster.files().display, raster.files().bold) << "fonts-league-spartan is not installed";

  struct Case {
    const char* where;
    const char* face;
  };
  const Case cases[] = {
      {"scenes/parts/SplashPanel.json:/SplashPanel/Maker", "Display"},
      {"scenes/parts/MainMenuPanel.json:/MainMenuPanel/Title", "Display"},
      {"scenes/parts/MainMenuPanel.json:/MainMenuPanel/Best/BestScore", "Display"},
      {"scenes/parts/MainMenuPanel.json:/MainMenuPanel/TapToStart/Label", "Display"},
      {"scenes/parts/GameHUDPanel.json:/GameHUDPanel/Score", "Display"},
      {"scenes/parts/GameOverPanel.json:/GameOverPanel/ScoreBox/Score", "Display"},
      {"scenes/parts/PausePanel.json:/PausePanel/Box/ResumeButton/Label", "Display"},
      {"scenes/parts/ContinueGameDialog.json:/ContinueGameDialog/Box/WatchVideoButton/Label", "Display"},
      {"scenes/parts/BallsShopPanel.json:/BallsShopPanel/Container/TopBar/Title", "Display"},
      {"templates/GamePlay.json:/GamePlay/BestScore/Text", "Display"},
      // small and running text stays in the body face
      {"scenes/parts/MainMenuPanel.json:/MainMenuPanel/KeysHint", "Body"},
      {"scenes/parts/GameHUDPanel.json:/GameHUDPanel/MissionStatus", "Body"},
      {"scenes/parts/ContinueGameDialog.json:/ContinueGameDialog/Box/Hint", "Body"},
      {"scenes/parts/SettingsDialog.json:/SettingsDialog/Dialog/SoundLabel", "Body"},
  };
  for (const Case& c : cases) {
    const auto it = texts.find(c.where);
    ASSERT_NE(it, texts.end()) << "no text at " << c.where;
    EXPECT_EQ(it->second.face, c.face) << c.where;
  }

  // Every display text, and the digits and words the game writes into them, has its letters in
  // the display face (a missing one would be a gap in a title).
  std::string letters = "0123456789:+-/ New Best";
  for (const auto& [where, t] : texts) {
    EXPECT_TRUE(EnumFromName<TextFace>(t.face)) << where << " names no face: " << t.face;
    if (t.face == "Display") letters += t.text;
  }
  for (const char c : letters) {
    if (c == ' ') continue;
    EXPECT_FALSE(raster.Glyph(static_cast<unsigned char>(c), 32, TextRaster::Face::Display).rgba.empty())
        << "the display face has no '" << c << "'";
  }
}

// Where the capitals' ink sits in a line of this face, as a share of the line's height from its
// top: a text centred in a plate is centred by its line, so its capitals should be too.
double CapitalsMiddle(TextRaster& raster, TextRaster::Face face) {
  const TextRaster::Layout line = raster.LayOut("H", 100, face, TextRaster::Align::Left, 0);
  const TextPixels h = raster.Glyph('H', 100, face);
  int top = h.height, bottom = -1;
  for (int y = 0; y < h.height; ++y)
    for (int x = 0; x < h.width; ++x)
      if (h.rgba[(static_cast<size_t>(y) * h.width + x) * 4 + 3] > 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return (line.glyphs.at(0).y + (top + bottom) / 2.0) / line.height;
}

TEST(TextFaces, CapitalsSitInTheMiddleOfALineInBothFaces) {
  TextRaster raster;
  for (const TextRaster::Face face : {TextRaster::Face::Regular, TextRaster::Face::Display})
    EXPECT_NEAR(CapitalsMiddle(raster, face), 0.5, 0.04) << "face " << static_cast<int>(face);
}

// Sets an environment variable for its life and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(TextFaces, WithoutTheDisplayFontDisplayTextsAreDrawnInTheBoldBodyFaceAndTheLogSaysSo) {
  // A font folder that holds only DejaVu Sans, which fontconfig reads instead of the system's.
  const TextRaster::FontFiles system = TextRaster::FindFontFiles();
  ASSERT_FALSE(system.regular.empty());
  ASSERT_FALSE(system.bold.empty());
  TempDir dir;
  fs::create_directories(dir / "fonts");
  fs::copy_file(system.regular, dir / "fonts" / fs::path(system.regular).filename());
  fs::copy_file(system.bold, dir / "fonts" / fs::path(system.bold).filename());
  std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" << (dir / "fonts").string()
                                    << "</dir>\n  <cachedir>" << (dir / "cache").string() << "</cachedir>\n</fontconfig>\n";
  ScopedEnv config("FONTCONFIG_FILE", (dir / "fonts.conf").string());

  LogLines log;
  TextRaster raster;
  EXPECT_EQ(fs::path(raster.files().display).filename(), fs::path(system.bold).filename());
  bool said = false;
  for (const std::string& line : log.All())
    said = said || line.rfind("the display font League Spartan is not installed (Debian package "
                              "fonts-league-spartan): titles, scores and buttons are drawn in ",
                              0) == 0;
  EXPECT_TRUE(said) << "no log line about the missing display font";

  // A title still shows, letter for letter as the bold body face lays it out.
  const auto display = raster.LayOut("PAUSED", 64, TextRaster::Face::Display, TextRaster::Align::Center, 0);
  const auto bold = raster.LayOut("PAUSED", 64, TextRaster::Face::Bold, TextRaster::Align::Center, 0);
  ASSERT_EQ(display.glyphs.size(), 6u);
  EXPECT_EQ(display.width, bold.width);
  EXPECT_FALSE(raster.Glyph('P', 64, TextRaster::Face::Display).rgba.empty());
}

}  // namespace
