#pragma once
#include <array>
#include <string>

#include "platform/engine/Fields.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextFace.h"

namespace wopple {

// Where text sits inside its rectangle.
enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
template <>
struct EnumNames<TextAlignment> {
  static constexpr const char* kTypeName = "text alignment";
  static constexpr std::array<const char*, 9> kNames{"UpperLeft", "UpperCenter", "UpperRight",
                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                     "LowerLeft", "LowerCenter", "LowerRight"};
};
// 0 left, 0.5 centre, 1 right; and 0 bottom, 0.5 middle, 1 top.
float HorizontalPlace(TextAlignment a);
float VerticalPlace(TextAlignment a);

// A string drawn in the element's rectangle, in its face at `fontSize` reference units, wrapped at
// the rectangle's width. version() rises when the string, size, face or colour changes.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize() const { return fontSize_ < 1 ? 1 : fontSize_; }
  void SetFontSize(int size);  // at least 1
  TextFace face() const { return face_; }
  void SetFace(TextFace face);
  TextAlignment alignment = TextAlignment::UpperLeft;

  static void DeclareFields(FieldList<Text>& f) {
    f.Add("text", &Text::text_);
    DeclareGraphicFields(f);
    f.Add("fontSize", &Text::fontSize_);
    f.Add("alignment", &Text::alignment);
    f.Add("face", &Text::face_);
  }

 private:
  std::string text_;
  int fontSize_ = 14;
  TextFace face_ = TextFace::Body;
};

}  // namespace wopple
