#pragma once
#include "platform/engine/Behaviour.h"

namespace wopple {

// The other phone platform's games service has no part in this game: the behaviour is kept so
// scenes that carry it still load, and it does nothing.
class GameCenterController : public Behaviour {};

}  // namespace wopple
