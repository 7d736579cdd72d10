#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "shared/GameManager.h"
#include "shared/GameHUDPanelController.h"
#include "shared/MissionManager.h"
#include "platform/ui/Text.h"
#include "testing/GameConfig.h"
#include "testing/Harness.h"

namespace wopple::testing {

// The game state, the mission tracker and the HUD with its four texts, as the game scene holds
// them; the HUD's texts start with content texts of their own, so a test sees what was written.
inline const char* kMissionScene = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager"}]},
  {"name": "MissionManager", "components": [{"type": "MissionManager"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "HUD", "components": [{"type": "UIRect"},
      {"type": "GameHUDPanelController", "scoreText": "Canvas/HUD/Score", "diamondText": "Canvas/HUD/Diamonds",
       "missionNumberText": "Canvas/HUD/MissionNumber", "missionStatusText": "Canvas/HUD/MissionStatus"}],
     "children": [
      {"name": "Score", "components": [{"type": "UIRect"}, {"type": "Text", "text": "score"}]},
      {"name": "Diamonds", "components": [{"type": "UIRect"}, {"type": "Text", "text": "diamonds"}]},
      {"name": "MissionNumber", "components": [{"type": "UIRect"}, {"type": "Text", "text": "mission"}]},
      {"name": "MissionStatus", "components": [{"type": "UIRect"}, {"type": "Text", "text": "Good luck!"}]}]}]}]})";

class MissionScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("WOPPLE_CONTENT"), nullptr) << "run through ctest, which names the content folder";
    CopyGameConfig(content.path());
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "scenes" / "Missions.json") << kMissionScene;
    Harness::Options o;
    o.contentDir = content.path();
    o.scene = "Missions";
    harness = std::make_unique<Harness>(o);
    game = GameManager::Instance();
    missions = MissionManager::Instance();
    hud = GameHUDPanelController::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(missions, nullptr);
    ASSERT_NE(hud, nullptr);
  }

  const std::string& Shown(const char* line) { return harness->Find(std::string("Canvas/HUD/") + line)->GetComponent<Text>()->text(); }
  const std::string& Status() { return Shown("MissionStatus"); }
  // One frame of a quarter second: more than the 0.2 s an evaluation needs, so exactly one.
  void EvaluateOnce() { harness->Step(1, 0.25); }

  TempDir content;
  std::unique_ptr<Harness> harness;
  GameManager* game = nullptr;
  MissionManager* missions = nullptr;
  GameHUDPanelController* hud = nullptr;
};

}  // namespace wopple::testing
