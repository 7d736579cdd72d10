// The fields the game cannot do without: the game's own content with one of them left out is
// refused at load, naming the file, the object, the component and the field.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameRuntime.h"
#include "platform/content/ContentError.h"
#include "testing/TempDir.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// Removes `field` from the first component of this type in a scene or part file.
bool LeaveOut(nlohmann::json& j, const std::string& type, const std::string& field) {
  if (j.is_object()) {
    if (j.value("type", "") == type && j.contains(field)) {
      j.erase(field);
      return true;
    }
    for (auto& [key, value] : j.items())
      if (LeaveOut(value, type, field)) return true;
  } else if (j.is_array()) {
    for (auto& value : j)
      if (LeaveOut(value, type, field)) return true;
  }
  return false;
}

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
      {"scenes/parts/MainMenuPanel.json", "MainMenuLightDetector", "lightRateSprite",
       "Canvas/MainMenuPanel: component MainMenuLightDetector: field \"lightRateSprite\": must be set"},
      {"scenes/parts/GameHUDPanel.json", "HUDLightModeDetector", "missionContainerImage",
       "Canvas/GameHUDPanel: component HUDLightModeDetector: field \"missionContainerImage\": must be set"},
  };
  for (const Unwired& c : cases) {
    TempDir content, data;
    std::filesystem::copy(std::getenv("WOPPLE_CONTENT"), content.path(), std::filesystem::copy_options::recursive);
    nlohmann::json j = nlohmann::json::parse(std::ifstream(content / c.file));
    ASSERT_TRUE(LeaveOut(j, c.type, c.field)) << c.file << " gives no " << c.type << "." << c.field;
    std::ofstream(content / c.file) << j.dump(1);
    RuntimeOptions o;
    o.contentDir = content.path();
    o.dataDir = data.path();
    try {
      GameRuntime runtime(o);
      ADD_FAILURE() << "taken without " << c.type << "." << c.field;
    } catch (const ContentError& e) {
      ASSERT_EQ(e.problems().size(), 1u) << e.problems()[0];
      EXPECT_NE(e.problems()[0].find(c.says), std::string::npos) << e.problems()[0];
    }
  }
}

}  // namespace
