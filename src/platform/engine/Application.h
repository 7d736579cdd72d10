#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/EngineService.h"

namespace wopple {

// What game code asks of the program as a whole: switch scenes, keep the screen awake, quit,
// and where to put short-lived files.
class Application : public EngineService {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  // `build` makes the objects of a named scene (the runtime knows the content); false when
  // there is no such scene.
  Application(std::filesystem::path temporaryCache, std::function<bool(const std::string&)> build)
      : temporaryCache_(std::move(temporaryCache)), build_(std::move(build)) {}

  // The scene now in the world goes at the end of this frame; the named one is built at the
  // start of the next, replacing it.
  void LoadSceneAsync(std::string name) { pendingScene_ = std::move(name); }
  const std::string& activeScene() const { return activeScene_; }

  // The window keeps the screen on while this is kNeverSleep (from the start); any other value
  // leaves dimming and sleeping to the system.
  void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
  int sleepTimeout() const { return sleepTimeout_; }

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // A folder for files that may be thrown away (shared screenshots); made on first use.
  std::filesystem::path temporaryCachePath() const;

  void BeginFrame(World& world) override;
  void EndFrame(World& world) override;
  // Marks the scene being built (the first load at start).
  void SetActiveScene(std::string name) { activeScene_ = std::move(name); }

 private:
  std::filesystem::path temporaryCache_;
  std::function<bool(const std::string&)> build_;
  std::string pendingScene_;
  std::string leaving_;  // a scene whose objects go at this frame's end; built next frame
  std::string activeScene_;
  int sleepTimeout_ = kNeverSleep;
  bool quitRequested_ = false;
};

}  // namespace wopple
