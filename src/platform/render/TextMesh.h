#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/TextFace.h"

namespace wopple {

// Which end of a world text sits on its object.
enum class TextAnchor { Center, Left, Right };
template <>
struct EnumNames<TextAnchor> {
  static constexpr const char* kTypeName = "text anchor";
  static constexpr std::array<const char*, 3> kNames{"Center", "Left", "Right"};
};

// Text standing in the world (score markers on the track): drawn in the object's XY plane, read
// from its -Z side (that is, by a camera looking along +Z), `characterSize` world units per line,
// centred on the object unless `anchor` puts its left or right end there, in its face (the body
// face may be bold; the display face is bold of itself). Rasterised once per change of text, font
// size, face or boldness.
class TextMesh : public Component {
 public:
  TextMesh() { ListAs<TextMesh>(); }
  std::string text;
  float characterSize = 1;
  int fontSize = 64;  // pixels of the rasterised glyphs: sharpness, not size in the world
  Color color;
  TextAnchor anchor = TextAnchor::Center;
  bool bold = false;
  TextFace face = TextFace::Body;

  static void DeclareFields(FieldList<TextMesh>& f) {
    f.Add("text", &TextMesh::text)
        .Add("characterSize", &TextMesh::characterSize)
        .Add("fontSize", &TextMesh::fontSize)
        .Add("color", &TextMesh::color)
        .Add("anchor", &TextMesh::anchor)
        .Add("bold", &TextMesh::bold)
        .Add("face", &TextMesh::face);
  }
};

}  // namespace wopple
