#pragma once
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "platform/input/Input.h"
#include "testing/Frames.h"
#include "testing/TempDir.h"

namespace wopple::testing {

// The game with no window, a fixed seed and a store in a fresh temporary folder: boot a scene,
// step frames of a fixed delta, inject input, find objects and behaviours and read their fields.
class Harness {
 public:
  struct Options {
    uint64_t seed = 1;
    std::string scene;                // empty: no scene, an empty world
    std::filesystem::path contentDir;  // empty: the game's own content
    int screenWidth = 540;
    int screenHeight = 960;
    std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed with the harness
    WallClock wallClock;            // what dates the stats; empty: the system's clock
  };
  Harness() : Harness(Options{}) {}
  explicit Harness(const Options& options);

  World& world() { return runtime_->world(); }
  Input& input() { return *world().GetService<Input>(); }
  GameRuntime& runtime() { return *runtime_; }
  const std::filesystem::path& dataDir() const { return dataDirUsed_; }

  void Step(int frames = 1, double dt = kFrame) { testing::Step(world(), frames, dt); }
  void StepSeconds(double seconds, double dt = kFrame) { testing::StepSeconds(world(), seconds, dt); }

  // A finger on the screen, in pixels from the bottom-left corner. A finger held still between
  // frames reports Stationary by itself.
  void TouchBegan(Vec2 at, int finger = 0) { input().InjectTouch(TouchPhase::Began, at, finger); }
  void TouchMoved(Vec2 to, int finger = 0) { input().InjectTouch(TouchPhase::Moved, to, finger); }
  void TouchEnded(Vec2 at, int finger = 0) { input().InjectTouch(TouchPhase::Ended, at, finger); }
  // A press and release of the primary pointer (the left mouse button), seen over two frames.
  void Click(Vec2 at);
  void Back() { input().InjectBack(); }

  GameObject* Find(std::string_view path) { return world().Find(path); }
  template <class T>
  T* FindBehaviour() {
    return world().FindObjectOfType<T>();
  }

 private:
  TempDir dataDir_;
  std::filesystem::path dataDirUsed_;
  std::unique_ptr<GameRuntime> runtime_;
};

}  // namespace wopple::testing
