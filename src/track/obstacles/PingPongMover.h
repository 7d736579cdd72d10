#pragma once
#include "platform/engine/GameObject.h"

namespace wopple {

// The one motion of the sideways movers: a linear pingPong move-by of `distance` along the
// object's own X, its leg time drawn from [minTime, maxTime], then its delay from [0, 1].
void StartSidewaysPingPong(GameObject& object, float distance, float minTime, float maxTime);

}  // namespace wopple
