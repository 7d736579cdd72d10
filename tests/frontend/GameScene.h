#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "balls/ThemeManager.h"
#include "shared/GameManager.h"
#include "core/ScreenController.h"
#include "shared/ScreenMessage.h"
#include "shared/MissionManager.h"
#include "shared/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "testing/Harness.h"

namespace wopple::testing {

// The game itself, from its own content as it ships.
class GameScene : public ::testing::Test {
 protected:
  void SetUp() override { harness = std::make_unique<Harness>(); }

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
  // The current track theme's sky in a look: the world's background and fog take it.
  SkyColours ThemeSky(bool light) {
    const ThemeManager* themes = ThemeManager::Instance();
    EXPECT_NE(themes, nullptr);
    EXPECT_GE(themes->CurrentPlatformTheme(), 0);
    const PlatformTheme& theme = themes->PlatformThemes().at(static_cast<size_t>(themes->CurrentPlatformTheme()));
    return light ? theme.lightSky : theme.darkSky;
  }
  // The sound manager's first channel, which plays the clicks.
  AudioSource& ClickChannel() { return Part<AudioSource>("Managers/GameSound1"); }

  std::unique_ptr<Harness> harness;
  GameManager* game = nullptr;
  MissionManager* missions = nullptr;
  SoundManager* sound = nullptr;
};

}  // namespace wopple::testing
