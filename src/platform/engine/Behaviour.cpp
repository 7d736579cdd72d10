/*
 * Passes a behaviour's routine calls to the world's scheduler with the behaviour as owner, and
 * hands named messages to the handlers declared through OnMessage.
 */
#include "platform/engine/Behaviour.h"

#include <spdlog/spdlog.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace wopple {

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  if (!gameObject().activeInHierarchy() || gameObject().IsDestroying()) {
    spdlog::warn("routine not started: '{}' is inactive", gameObject().name());
    return {};
  }
  return world().routines().Start(*this, std::move(routine), world().time());
}

void Behaviour::StopCoroutine(RoutineHandle handle) { world().routines().Stop(handle); }
void Behaviour::StopAllCoroutines() { world().routines().StopAll(*this); }

bool Behaviour::ReceiveMessage(std::string_view name, bool value) {
  bool answered = false;
  // A handler may declare more messages; walk by index over what was there.
  const size_t n = messages_.size();
  for (size_t i = 0; i < n; ++i)
    if (messages_[i].first == name) {
      // Copied because a handler that declares another message can make messages_ reallocate,
      // which would destroy the stored function while it is still running.
      auto handler = messages_[i].second;
      handler(value);
      answered = true;
    }
  return answered;
}

}  // namespace wopple
