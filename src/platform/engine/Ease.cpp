/*
 * Maps an easing curve and a fraction to the eased fraction, using tweeny's curves, and finds a
 * curve from its content name. The enum, the name table and the switch in Evaluate go together: a
 * new curve needs a row and a case.
 */
#include "platform/engine/Ease.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
// tweeny needs <cstdint> before it.
#include <tweeny/tweeny.h>

namespace wopple {

namespace {
using E = tweeny::easing;
struct Named {
  Ease ease;
  std::string_view name;
};
// The size must match the rows. A larger one would add rows with an empty name and Ease::Linear,
// so empty text would be taken as a linear curve.
constexpr std::array<Named, 20> kNames{{
    {Ease::Linear, "linear"},       {Ease::InQuad, "inquad"},       {Ease::OutQuad, "outquad"},
    {Ease::InOutQuad, "inoutquad"}, {Ease::InCubic, "incubic"},     {Ease::OutCubic, "outcubic"},
    {Ease::InOutCubic, "inoutcubic"}, {Ease::InSine, "insine"},     {Ease::OutSine, "outsine"},
    {Ease::InOutSine, "inoutsine"}, {Ease::InExpo, "inexpo"},       {Ease::OutExpo, "outexpo"},
    {Ease::InOutExpo, "inoutexpo"}, {Ease::InBack, "inback"},       {Ease::OutBack, "outback"},
    {Ease::InOutBack, "inoutback"}, {Ease::InBounce, "inbounce"},   {Ease::OutBounce, "outbounce"},
    {Ease::InElastic, "inelastic"}, {Ease::OutElastic, "outelastic"},
}};
}  // namespace

// Each curve runs from 0 to 1, so its result is the fraction itself: InQuad at 0.5 gives 0.25.
// Input outside the range is clamped by the two checks.
float Evaluate(Ease ease, float t) {
  // The exponential curves of the library stop just short of the end; pin both ends.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return E::linear.run(t, 0.0f, 1.0f);
    case Ease::InQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InCubic: return E::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InSine: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OutSine: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case Ease::InExpo: return E::exponentialIn.run(t, 0.0f, 1.0f);
    case Ease::OutExpo: return E::exponentialOut.run(t, 0.0f, 1.0f);
    case Ease::InOutExpo: return E::exponentialInOut.run(t, 0.0f, 1.0f);
    case Ease::InBack: return E::backIn.run(t, 0.0f, 1.0f);
    case Ease::OutBack: return E::backOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBack: return E::backInOut.run(t, 0.0f, 1.0f);
    case Ease::InBounce: return E::bounceIn.run(t, 0.0f, 1.0f);
    case Ease::OutBounce: return E::bounceOut.run(t, 0.0f, 1.0f);
    case Ease::InElastic: return E::elasticIn.run(t, 0.0f, 1.0f);
    case Ease::OutElastic: return E::elasticOut.run(t, 0.0f, 1.0f);
  }
  // Reached only by a value that names no curve; it then acts as linear.
  return t;
}

// Lower-cases the name, drops one leading "ease" and looks for an exact match: "easeOutExpo"
// becomes "easeoutexpo", then "outexpo". Plain "ease" becomes empty and matches no row.
std::optional<Ease> EaseFromName(std::string_view name) {
  std::string key;
  for (char c : name) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (key.rfind("ease", 0) == 0) key.erase(0, 4);
  for (const Named& n : kNames)
    if (n.name == key) return n.ease;
  return std::nullopt;
}

}  // namespace wopple
