#include "platform/games/GamesService.h"

#include "platform/engine/World.h"

namespace wopple {

GamesService* GamesService::Instance(const World& world) { return world.GetService<GamesService>(); }

void GamesService::Complete(Completion done, bool success) {
  if (done) queued_.push_back([done = std::move(done), success] { done(success); });
}

void GamesService::BeginFrame(World&) {
  // Completions queued by these handlers (a report after a sign-in) wait for the next frame.
  auto due = std::move(queued_);
  queued_.clear();
  for (auto& completion : due) completion();
}

}  // namespace wopple
