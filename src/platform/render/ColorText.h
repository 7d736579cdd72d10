#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Math.h"

namespace wopple {

// "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] in 0..1 (the content's colour forms).
bool ParseColor(const nlohmann::json& value, Color& out);

}  // namespace wopple
