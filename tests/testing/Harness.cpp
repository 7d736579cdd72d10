#include "testing/Harness.h"

#include <stdexcept>

namespace wopple::testing {

Harness::Harness(const Options& options) {
  SessionOptions so;
  so.contentDir = options.contentDir;
  so.dataDir = dataDir_.path();
  so.seed = options.seed;
  session_ = std::make_unique<GameSession>(so);
  input().SetScreenSize(options.screenWidth, options.screenHeight);
  if (!options.scene.empty() && !session_->LoadScene(options.scene))
    throw std::runtime_error("no scene " + options.scene);
}

void Harness::Click(Vec2 at) {
  input().InjectPointer(PointerAction::Down, at);
  input().InjectPointer(PointerAction::Up, at);
  Step(2);
}

}  // namespace wopple::testing
