#include "platform/ui/Graphic.h"

namespace wopple {

uint64_t Graphic::NextSerial() {
  // Graphics are made on the frame loop's thread only.
  static uint64_t last = 0;
  return ++last;
}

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
