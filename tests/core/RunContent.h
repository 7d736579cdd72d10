#pragma once
// A small game of our own for the run tests: a game-play template with a starting floor, the
// two markers and N plain segments (floor, spawner, entry and remover triggers, diamond points),
// one player ball, and a scene with the game state, the mission tracker and a camera whose
// screen switcher only writes down the screen messages it gets.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Behaviour.h"
#include "testing/GameConfig.h"

namespace wopple::testing {

// Stands on the main camera in place of the screen switcher and keeps the messages it got.
class MessageLog : public Behaviour {
 public:
  std::vector<std::string> got;
  void Awake() override {
    OnMessage("ActivateGameContinueDialog", &MessageLog::Continue);
    OnMessage("ActivateGameOverPanel", &MessageLog::GameOver);
  }
  void Continue(bool on) { got.push_back(std::string("ActivateGameContinueDialog ") + (on ? "true" : "false")); }
  void GameOver(bool on) { got.push_back(std::string("ActivateGameOverPanel ") + (on ? "true" : "false")); }
};

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A sound manager wired as content must wire it (two channels under "Managers", one short clip
// "Beep" for its three sounds), for a test scene's "Managers" object: the component, and the
// object's children.
inline constexpr const char* kWiredSoundManager =
    R"({"type": "SoundManager", "gameSoundAS1": "Managers/Channel1", "gameSoundAS2": "Managers/Channel2",
        "buttonClickClip": "Beep", "ballUnlockClip": "Beep", "missionCompleteClip": "Beep"})";
inline constexpr const char* kSoundManagerChannels =
    R"("children": [{"name": "Channel1", "components": [{"type": "AudioSource"}]},
                    {"name": "Channel2", "components": [{"type": "AudioSource"}]}])";

// `segments` plain segment templates Seg0..Seg<n-1>; obstacleAt > 0 puts a wall across the
// first segment's lane at that distance into it.
inline void WriteRunContent(const std::filesystem::path& root, int segments, float obstacleAt = 0) {
  CopyGameConfig(root);
  std::string list;
  std::string balls;  // every ball index plays the one test ball
  for (int i = 0; i < 46; ++i) balls += (i ? ", " : "") + std::string("\"Ball\"");
  for (int i = 0; i < segments; ++i) {
    list += (i ? ", " : "") + std::string("\"Seg") + std::to_string(i) + "\"";
    const std::string wall = (i == 0 && obstacleAt > 0)
                                 ? R"(, {"name": "Wall", "tag": "Obstacle", "position": [0, 1, )" + std::to_string(obstacleAt) +
                                       R"(], "components": [{"type": "BoxCollider", "size": [20, 2, 1]}]})"
                                 : "";
    WriteFile(root / "templates" / ("Seg" + std::to_string(i) + ".json"), R"({"object": {"name": "Seg)" +
        std::to_string(i) + R"(", "tag": "Platform",
      "components": [{"type": "PlatformController", "diamondPoints": ["Points/A", "Points/B"], "diamondsParent": "Diamonds",
                      "diamondPref": "Diamond"}],
      "children": [
        {"name": "Floor", "layer": 8, "position": [0, -0.5, 150], "components": [{"type": "BoxCollider", "size": [20, 1, 300]}]},
        {"name": "Spawner", "tag": "Spawner", "position": [0, 1, 150], "components": [{"type": "BoxCollider", "size": [20, 4, 1], "isTrigger": true}]},
        {"name": "Entry", "position": [0, 1, 2], "components": [{"type": "BoxCollider", "size": [20, 4, 1], "isTrigger": true}, {"type": "EntryDetection"}]},
        {"name": "Remover", "position": [0, 1, 150], "components": [{"type": "BoxCollider", "size": [20, 4, 300], "isTrigger": true}, {"type": "Destroyer"}]},
        {"name": "Points", "children": [{"name": "A", "position": [0, 0.5, 40]}, {"name": "B", "position": [2, 0.5, 80]}]},
        {"name": "Diamonds"})" + wall + R"(]}})");
  }
  WriteFile(root / "sounds" / "Beep.json", R"({"notes": [{"duration": 0.05, "frequency": 880}]})");
  WriteFile(root / "templates" / "Diamond.json", R"({"object": {"name": "Diamond",
    "components": [{"type": "SphereCollider", "radius": 0.5, "isTrigger": true}, {"type": "Diamond"}]}})");
  WriteFile(root / "templates" / "Ball.json", R"({"object": {"name": "Ball", "tag": "Player", "position": [0, 0.5, 0],
    "components": [{"type": "Rigidbody", "mass": 1, "freezeRotation": true, "frictionless": true, "smoothContacts": true},
                   {"type": "SphereCollider", "radius": 0.5}, {"type": "BallInputHandler", "smoothnessValue": 10},
                   {"type": "BallController", "ballHorzRange": 4, "ballStartSpeed": 35, "ballTopSpeed": 45, "smoothnessX": 60,
                    "groundCheck": "Bottom", "groundMask": 256}],
    "children": [{"name": "Bottom", "position": [0, -0.5, 0]}]}})");
  WriteFile(root / "templates" / "GamePlay.json", R"({"object": {"name": "GamePlay",
    "components": [{"type": "GameController", "plateformPrefs": [)" + list + R"(], "playerBallPref": [)" + balls + R"(],
                    "lastScoreWallObj": "LastScore", "lastScoreWallText": "LastScore/Text",
                    "bestScoreWallObj": "BestScore", "bestScoreWallText": "BestScore/Text"}],
    "children": [
      {"name": "StartFloor", "layer": 8, "position": [0, -0.5, 145], "components": [{"type": "BoxCollider", "size": [20, 1, 310]}]},
      {"name": "LastScore", "active": false, "position": [0, 3, 0], "children": [{"name": "Text", "components": [{"type": "TextMesh"}]}]},
      {"name": "BestScore", "active": false, "position": [0, 4, 0], "children": [{"name": "Text", "components": [{"type": "TextMesh"}]}]}]}})");
  WriteFile(root / "scenes" / "Run.json", R"({"objects": [
    {"name": "GameManager", "components": [{"type": "GameManager"}, {"type": "MissionManager"}, {"type": "AdMobAdsController"}]},
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 5, -10],
     "components": [{"type": "Camera"}, {"type": "CameraFollow", "offSet": [0, 5, -10]}, {"type": "MessageLog"}]},
    {"name": "Warp", "tag": "WarpParticle", "position": [0, 10, 60], "components": [{"type": "WarpParticleFollow"}]}]})");
}

}  // namespace wopple::testing
