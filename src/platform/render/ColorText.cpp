/*
 * Reads a colour from "#RRGGBB" or "#RRGGBBAA" text or from three or four numbers, with alpha 1
 * when left out; `out` is written only on success.
 */
#include "platform/render/ColorText.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace wopple {

bool ParseColor(const nlohmann::json& v, Color& out) {
  float c[4] = {1, 1, 1, 1};
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); ++i)
      if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    // "#FF8000" gives 255, 128 and 0, each over 255.
    for (size_t i = 0; 1 + 2 * i < s.size(); ++i)
      c[i] = static_cast<float>(std::strtol(s.substr(1 + 2 * i, 2).c_str(), nullptr, 16)) / 255.0f;
  } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) return false;
      // Not scaled or clamped: 255 stays 255.
      c[i] = v[i].get<float>();
    }
  } else {
    return false;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

}  // namespace wopple
