#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "testing/RunWopple.h"
#include "testing/TempDir.h"

// The game's own content, copied and broken in one place, through `wopple --check-content`:
// each fault that the check used to let through, and the game met only in play (a crash, a
// button that never answers, an invisible mesh, a ball index with no ball), is refused with
// exit 1 and one line naming the file, the object and the field.

namespace {

using nlohmann::json;

wopple::testing::WoppleResult CheckContent(const std::filesystem::path& content) {
  return wopple::testing::RunWopple("--check-content --content " + content.string());
}

// The object at `path` in a content file: in a scene the first name picks a root of "objects",
// in a template or part it is the name of "object".
json& ObjectAt(json& file, const std::string& path) {
  json* level = file.contains("objects") ? &file["objects"] : nullptr;
  json* at = file.contains("object") ? &file["object"] : nullptr;
  size_t start = 0;
  if (at) start = path.find('/') == std::string::npos ? path.size() : path.find('/') + 1;
  while (start < path.size()) {
    const size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    json* children = at ? &(*at)["children"] : level;
    at = nullptr;
    for (json& c : *children)
      if (c.value("name", "") == name) at = &c;
    if (!at) throw std::runtime_error("no " + path);
    start = slash == std::string::npos ? path.size() : slash + 1;
  }
  return *at;
}

json& ComponentOf(json& object, const std::string& type) {
  for (json& c : object["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no component " + type);
}

void RemoveComponent(json& object, const std::string& type) {
  json& list = object["components"];
  for (auto it = list.begin(); it != list.end(); ++it)
    if ((*it)["type"] == type) return void(list.erase(it));
  throw std::runtime_error("no component " + type);
}

struct Break {
  const char* name;
  const char* file;  // in the content folder
  std::function<void(json&)> change;
  const char* says;  // the one problem reported
};

void PrintTo(const Break& b, std::ostream* os) { *os << b.name; }

class CheckContentRefuses : public ::testing::TestWithParam<Break> {};

TEST_P(CheckContentRefuses, TheShippedContentBrokenInOnePlace) {
  const Break& b = GetParam();
  wopple::testing::TempDir dir;
  std::filesystem::copy(WOPPLE_SOURCE_CONTENT, dir.path(), std::filesystem::copy_options::recursive);
  const std::filesystem::path file = dir / b.file;
  json j = json::parse(std::ifstream(file));
  b.change(j);
  std::ofstream(file) << j.dump(1);

  const auto r = CheckContent(dir.path());
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("content has 1 problem(s)"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(std::string("\n  ") + b.says), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckContentRefuses,
    ::testing::Values(
        // The run controller, the ball, the segments and the diamonds all count on the game state.
        Break{"RunWithoutTheGameManager", "scenes/Run.json",
              [](json& j) { RemoveComponent(ObjectAt(j, "Managers"), "GameManager"); },
              "scenes/Run.json: GamePlay: component GameController: needs a GameManager on an object active at the "
              "start of the scene"},
        Break{"GameWithoutTheMissionManager", "scenes/Game.json",
              [](json& j) { RemoveComponent(ObjectAt(j, "Managers"), "MissionManager"); },
              "scenes/Game.json: Canvas/MissionCompleteDialog: component MissionCompleteDialogController: needs a "
              "MissionManager on an object active at the start of the scene"},
        // A manager on an object switched off never stores its instance.
        Break{"ManagersSwitchedOff", "scenes/Run.json", [](json& j) { ObjectAt(j, "Managers")["active"] = false; },
              "scenes/Run.json: GamePlay: component GameController: needs a GameManager on an object active at the "
              "start of the scene"},
        Break{"ManagersWakingAfterTheirUser", "scenes/Run.json",
              [](json& j) {
                json managers = ObjectAt(j, "Managers");
                auto& roots = j["objects"];
                roots.erase(std::find(roots.begin(), roots.end(), managers));
                roots.push_back(managers);
              },
              "scenes/Run.json: GamePlay: component GameController: needs a GameManager awake before it, but the "
              "first is on \"Managers\", which wakes later"},
        Break{"ButtonMissing", "scenes/parts/ContinueGameDialog.json",
              [](json& j) { ObjectAt(j, "ContinueGameDialog/Box/WatchVideoButton")["name"] = "WatchButton"; },
              "scenes/parts/ContinueGameDialog.json: Canvas/ContinueGameDialog: component ContinueGameDialogController: "
              "child \"Box/WatchVideoButton\": no such object"},
        Break{"ButtonWithoutAButton", "scenes/parts/QuitPanel.json",
              [](json& j) { RemoveComponent(ObjectAt(j, "QuitPanel/Quit"), "Button"); },
              "scenes/parts/QuitPanel.json: Canvas/QuitPanel: component QuitPanelController: child \"Quit\": has no "
              "Button"},
        Break{"UnknownMesh", "templates/Diamond.json",
              [](json& j) { ComponentOf(ObjectAt(j, "Diamond"), "MeshRenderer")["mesh"] = "gem"; },
              "templates/Diamond.json: Diamond: component MeshRenderer: field \"mesh\": \"gem\" is not one of \"box\""},
        // A text names a face there is none of.
        Break{"UnknownFace", "scenes/parts/SplashPanel.json",
              [](json& j) { ComponentOf(ObjectAt(j, "SplashPanel/Maker"), "Text")["face"] = "Fancy"; },
              "scenes/parts/SplashPanel.json: Canvas/SplashPanel/Maker: component Text: field \"face\": \"Fancy\" is "
              "not one of \"Body\" \"Display\""},
        Break{"PlayerBallsOneShort", "templates/GamePlay.json",
              [](json& j) { ComponentOf(ObjectAt(j, "GamePlay"), "GameController")["playerBallPref"].erase(45); },
              "templates/GamePlay.json: GamePlay: component GameController: field \"playerBallPref\": needs exactly 46 "
              "items, got 45"},
        Break{"BallColoursOneShort", "scenes/Game.json",
              [](json& j) { ComponentOf(ObjectAt(j, "Managers"), "ThemeManager")["uiBallSplashColors"].erase(0); },
              "scenes/Game.json: Managers: component ThemeManager: field \"uiBallSplashColors\": needs exactly 46 "
              "items, got 45"},
        Break{"BallLocksOneTooMany", "scenes/parts/BallsShopPanel.json",
              [](json& j) {
                json& locks = ComponentOf(ObjectAt(j, "BallsShopPanel"), "BallsPanelController")["ballLockObjs"];
                locks.push_back(locks[0]);
              },
              "scenes/parts/BallsShopPanel.json: Canvas/BallsShopPanel: component BallsPanelController: field "
              "\"ballLockObjs\": needs exactly 46 items, got 47"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Loading reads an SVG's size from its root element and leaves the drawing to the first time it
// is drawn; the content check still reads every drawing in full, so one that cannot be drawn is
// refused before the game starts.
TEST(CheckContentDrawings, AnSvgBrokenPastItsRootElementIsRefusedByName) {
  for (const char* file : {"sprites/Broken.svg", "textures/Broken.svg"}) {
    wopple::testing::TempDir dir;
    std::filesystem::copy(WOPPLE_SOURCE_CONTENT, dir.path(), std::filesystem::copy_options::recursive);
    std::ofstream(dir / file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" </svg>)";
    const auto r = CheckContent(dir.path());
    EXPECT_EQ(r.code, 1) << file << ": " << r.output;
    EXPECT_NE(r.output.find(std::string("cannot load ") + file + ": not a readable SVG"), std::string::npos)
        << r.output;
  }
}

}  // namespace
