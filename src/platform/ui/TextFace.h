#pragma once
#include <array>

#include "platform/ui/EnumField.h"

namespace wopple {

// Which typeface a text is set in: the body face for small and running text, the display face
// for titles, scores and buttons. Content names it ("face": "Display"); the drawer finds the
// font files for both on the system.
enum class TextFace { Body, Display };
template <>
struct EnumNames<TextFace> {
  static constexpr const char* kTypeName = "text face";
  static constexpr std::array<const char*, 2> kNames{"Body", "Display"};
};

}  // namespace wopple
