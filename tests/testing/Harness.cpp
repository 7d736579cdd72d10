/*
 * Builds the game runtime from the options, loads the asked scene or throws, and turns a click
 * into injected input.
 */
#include "testing/Harness.h"

#include <stdexcept>

namespace wopple::testing {

Harness::Harness(const Options& options) {
  RuntimeOptions ro;
  ro.contentDir = options.contentDir;
  dataDirUsed_ = options.dataDir.empty() ? dataDir_.path() : options.dataDir;
  ro.dataDir = dataDirUsed_;
  ro.wallClock = options.wallClock;
  ro.seed = options.seed;
  runtime_ = std::make_unique<GameRuntime>(ro);
  // input() reaches through runtime_, so this has to follow its creation; the size is set before
  // the scene loads.
  input().SetScreenSize(options.screenWidth, options.screenHeight);
  if (!options.scene.empty() && !runtime_->LoadScene(options.scene))
    throw std::runtime_error("no scene " + options.scene);
}

void Harness::Click(Vec2 at) {
  input().InjectPointer(PointerAction::Down, at);
  input().InjectPointer(PointerAction::Up, at);
  Step(2);
}

}  // namespace wopple::testing
