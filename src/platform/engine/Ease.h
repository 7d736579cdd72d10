#pragma once
#include <optional>
#include <string_view>

namespace wopple {

// The standard easing curves.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce,
  InElastic, OutElastic,
};

// Eased fraction for a fraction t in [0, 1]; exactly 0 at 0 and exactly 1 at 1 (back curves overshoot between).
float Evaluate(Ease ease, float t);
// "OutExpo", "easeOutExpo", "outexpo" and "linear" all name a curve; nullopt for anything else.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace wopple
