#include "platform/ui/Graphic.h"

namespace wopple {

void Graphic::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  MarkChanged();
}

void Graphic::SetAlpha(float a) {
  Color c = color_;
  c.a = a;
  SetColor(c);
}

}  // namespace wopple
