// The fields the game cannot do without: the game's own content with one of them left out, or
// with a skin row broken, is refused at load, naming the file, the object, the component and the
// field.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/GameRuntime.h"
#include "platform/content/ContentError.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// The first component of this type in a scene or part file that sets `field`, or null.
nlohmann::json* ComponentSetting(nlohmann::json& j, const std::string& type, const std::string& field) {
  // The type check on `j` comes first because `value()` throws on anything but an object. An
  // object is tested before its children, so an outer component wins over one nested inside it.
  if (j.is_object() && j.value("type", "") == type && j.contains(field)) return &j;
  // Ranging over a JSON object yields its values without their keys, so one loop serves objects
  // and arrays alike; numbers, strings and nulls end the recursion. The pointer returned leads
  // into the caller's document and lasts only as long as that does.
  if (j.is_object() || j.is_array())
    for (auto& value : j)
      if (nlohmann::json* found = ComponentSetting(value, type, field)) return found;
  return nullptr;
}

// Changes `field` of the first component of this type in a copy of the game's content and loads
// it: the one problem the load reports ("" when it takes the content).
std::string OneProblem(const std::string& file, const std::string& type, const std::string& field,
                       const std::function<void(nlohmann::json& component)>& change) {
  // Each call edits a fresh copy, so one case's damage never reaches the shipped content or the
  // next case.
  TempDir content, data;
  // WOPPLE_CONTENT has to be set to the content folder beforehand, since the result of `getenv`
  // goes straight into a path.
  std::filesystem::copy(std::getenv("WOPPLE_CONTENT"), content.path(), std::filesystem::copy_options::recursive);
  nlohmann::json j = nlohmann::json::parse(std::ifstream(content / file));
  nlohmann::json* component = ComponentSetting(j, type, field);
  // A field the content no longer sets would make the case meaningless, so it counts as a failure
  // by itself. The empty text returned then fails the caller's search as well.
  if (!component) {
    ADD_FAILURE() << file << " gives no " << type << "." << field;
    return "";
  }
  // `component` points into `j`, so the change shows up in the `j.dump` written next.
  change(*component);
  // The stream is a temporary that closes at the end of this statement, so the whole file is on
  // disk before the runtime reads it.
  std::ofstream(content / file) << j.dump(1);
  RuntimeOptions o;
  o.contentDir = content.path();
  o.dataDir = data.path();
  try {
    // Constructing the runtime is what loads the content. An exception other than ContentError is
    // not caught here and fails the test.
    GameRuntime runtime(o);
  } catch (const ContentError& e) {
    // One broken field should give one message, with no follow-on errors. EXPECT lets the function
    // carry on, so the caller still compares the first message.
    EXPECT_EQ(e.problems().size(), 1u) << e.problems()[0];
    return e.problems()[0];
  }
  return "";
}

// One field to leave out and the text its refusal must contain. `says` is searched for within the
// message, so a case may spell it from the file name on or only from the component on.
struct Unwired {
  const char* file;
  const char* type;
  const char* field;
  const char* says;
};

TEST(WiredFields, TheGamesContentWithARequiredFieldLeftOutIsRefused) {
  const std::vector<Unwired> cases{
      {"scenes/Game.json", "SoundManager", "gameSoundAS1",
       "scenes/Game.json: Managers: component SoundManager: field \"gameSoundAS1\": must be set"},
      {"scenes/Game.json", "SoundManager", "gameSoundAS2", "component SoundManager: field \"gameSoundAS2\": must be set"},
      {"scenes/Game.json", "SoundManager", "buttonClickClip",
       "component SoundManager: field \"buttonClickClip\": must be set"},
      {"scenes/Game.json", "MultipleResolutionSupport", "canvasScaler",
       "scenes/Game.json: Canvas: component MultipleResolutionSupport: field \"canvasScaler\": must be set"},
      {"scenes/parts/GameOverPanel.json", "GameOverLightDetector", "rateBtnImage",
       "scenes/parts/GameOverPanel.json: Canvas/GameOverPanel: component GameOverLightDetector: field \"rateBtnImage\": "
       "must be set"},
      {"scenes/parts/MainMenuPanel.json", "MainMenuLightDetector", "warpBigEffectParticle",
       "Canvas/MainMenuPanel: component MainMenuLightDetector: field \"warpBigEffectParticle\": must be set"},
      {"scenes/parts/GameHUDPanel.json", "HUDLightModeDetector", "missionContainerImage",
       "Canvas/GameHUDPanel: component HUDLightModeDetector: field \"missionContainerImage\": must be set"},
  };
  for (const Unwired& c : cases) {
    // `OneProblem` has already found the field in this component, so the erase does remove
    // something.
    const std::string problem = OneProblem(c.file, c.type, c.field, [&](nlohmann::json& j) { j.erase(c.field); });
    EXPECT_NE(problem.find(c.says), std::string::npos) << "without " << c.type << "." << c.field << ": " << problem;
  }
}

// One skin row to replace and the text its refusal must contain. `says` is a std::string because
// several cases build it from a shared prefix.
struct BrokenRow {
  const char* file;
  const char* type;
  const char* row;
  // A braced list of pairs that each start with a string becomes a JSON object, so {{"light",
  // "#FFFFFF"}, {"dark", "#000000"}} is an object with two members.
  nlohmann::json value;  // what the row is made to say
  std::string says;
};

TEST(WiredFields, ASkinRowNamingAMissingOrWrongElementIsRefused) {
  const std::string menu = "scenes/parts/MainMenuPanel.json: Canvas/MainMenuPanel: component MainMenuLightDetector: ";
  const std::vector<BrokenRow> cases{
      {"scenes/parts/MainMenuPanel.json", "MainMenuLightDetector", "bestScoreLbl",
       {{"textColour", "Canvas/MainMenuPanel/Best/Gone"}, {"light", "#000000"}, {"dark", "#FFFFFF"}},
       (menu + "field \"bestScoreLbl.textColour\": dangling reference \"Canvas/MainMenuPanel/Best/Gone\"")},
      // A sprite row on a text: the object is there but has no image to set.
      {"scenes/parts/MainMenuPanel.json", "MainMenuLightDetector", "woppleTitleImage",
       {{"sprite", "Canvas/MainMenuPanel/Best/BestLabel"},
        {"lightSprite", "TitlePlateLight"},
        {"darkSprite", "TitlePlateDark"}},
       (menu + "field \"woppleTitleImage.sprite\": \"Canvas/MainMenuPanel/Best/BestLabel\" has no Image")},
      {"scenes/parts/SettingsDialog.json", "SettingsLightModeDetector", "warpBigEffectParticle",
       {{"fogColour", "Main Camera"}, {"light", "#F2F2F2"}, {"dark", "#1A1A1A"}},
       "component SettingsLightModeDetector: field \"warpBigEffectParticle.fogColour\": \"Main Camera\" has no "
       "RenderSettings"},
      {"scenes/parts/MainMenuPanel.json", "MainMenuLightDetector", "bestScoreLbl",
       {{"textColour", "Canvas/MainMenuPanel/Best/BestLabel"}, {"light", "TitlePlateLight"}, {"dark", "#FFFFFF"}},
       (menu + "field \"bestScoreLbl\": member \"light\": expected a colour")},
      {"scenes/parts/MainMenuPanel.json", "MainMenuLightDetector", "tapToStartLbl",
       {{"textColour", "Canvas/MainMenuPanel/TapToStart/Label"}, {"light", "#FFFFFF"}, {"dark", "#000000"},
        {"lightSprite", "LabelBoxLight"}},
       (menu + "field \"tapToStartLbl\": a colour row takes no \"lightSprite\"")},
      {"scenes/parts/QuitPanel.json", "QuitLightModeDetector", "quitGameBtnImage",
       {{"sprite", "Canvas/QuitPanel/Quit"}, {"lightSprite", "QuitGameButtonLight"}},
       "scenes/parts/QuitPanel.json: Canvas/QuitPanel: component QuitLightModeDetector: field \"quitGameBtnImage\": "
       "a sprite row needs \"darkSprite\""},
      {"scenes/parts/QuitPanel.json", "QuitLightModeDetector", "quitLbl", {{"light", "#FFFFFF"}, {"dark", "#000000"}},
       "field \"quitLbl\": a skin row names one element"},
      {"scenes/parts/QuitPanel.json", "QuitLightModeDetector", "quitLbl",
       {{"text", "Canvas/QuitPanel/Quit/Label"}, {"light", "#FFFFFF"}, {"dark", "#000000"}},
       "field \"quitLbl\": unknown member \"text\""},
  };
  for (const BrokenRow& c : cases) {
    // The assignment replaces the whole row, so no member of the shipped one survives. That is how
    // `quitLbl` given only "light" and "dark" ends up naming no element.
    const std::string problem = OneProblem(c.file, c.type, c.row, [&](nlohmann::json& j) { j[c.row] = c.value; });
    EXPECT_NE(problem.find(c.says), std::string::npos) << c.type << "." << c.row << ": " << problem;
  }
}

}  // namespace
