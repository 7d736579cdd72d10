#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/GameManager.h"
#include "core/ScreenController.h"
#include "core/ScreenFlow.h"
#include "panels/MissionManager.h"
#include "panels/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "testing/Harness.h"

namespace wopple::testing {

// The game itself, from a copy of its content in which the sound manager surely has its
// click channel (added when the scene gives it none), so a test can hear whether a click played.
class GameScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("WOPPLE_CONTENT"), nullptr) << "run through ctest, which names the content folder";
    ScreenController::sceneType = ScreenController::SceneType::MAIN_MENU_PANEL;  // class-wide, as at start
    MissionManager::startMissionCalculation = false;
    std::filesystem::copy(std::getenv("WOPPLE_CONTENT"), content.path(), std::filesystem::copy_options::recursive);
    GiveTheSoundManagerAClickChannel();
    Harness::Options o;
    o.contentDir = content.path();
    harness = std::make_unique<Harness>(o);
  }
  void TearDown() override { MissionManager::startMissionCalculation = false; }

  // Loads the game scene (after a test has set up the store, which the managers read on
  // creation) and waits for the splash to give way to the main menu.
  void StartGame() {
    ASSERT_TRUE(harness->runtime().LoadScene("Game"));
    harness->StepSeconds(5.6);  // the splash, then the flash that covers the opening menu
    game = GameManager::Instance();
    missions = MissionManager::Instance();
    sound = SoundManager::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(missions, nullptr);
    ASSERT_NE(sound, nullptr);
  }
  void Send(const char* message, bool on) { SendScreenMessage(harness->world(), message, on); }
  GameObject& Get(const std::string& path) {
    GameObject* o = harness->Find(path);
    EXPECT_NE(o, nullptr) << "no " << path << " in the game scene";
    return *o;
  }
  template <class T>
  T& Part(const std::string& path) {
    T* c = Get(path).GetComponent<T>();
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }
  AudioSource& ClickChannel() { return Part<AudioSource>(clickChannel); }

  TempDir content;
  std::unique_ptr<Harness> harness;
  GameManager* game = nullptr;
  MissionManager* missions = nullptr;
  SoundManager* sound = nullptr;
  std::string clickChannel;

 private:
  void GiveTheSoundManagerAClickChannel() {
    const std::filesystem::path file = content / "scenes" / "Game.json";
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
    for (auto& object : scene["objects"]) {
      if (!object.contains("components")) continue;
      for (auto& c : object["components"]) {
        if (c.value("type", "") != "SoundManager") continue;
        if (!c.contains("gameSoundAS1")) {
          const std::string name = object.value("name", "");
          object["children"].push_back({{"name", "TestClickChannel"}, {"components", {{{"type", "AudioSource"}}}}});
          c["gameSoundAS1"] = name + "/TestClickChannel";
        }
        if (!c.contains("buttonClickClip")) c["buttonClickClip"] = "ButtonClick";
        clickChannel = c["gameSoundAS1"];
      }
    }
    ASSERT_FALSE(clickChannel.empty()) << "the game scene has no SoundManager";
    std::ofstream(file) << scene.dump(1);
  }
};

}  // namespace wopple::testing
