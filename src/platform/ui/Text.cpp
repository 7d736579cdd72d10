/*
 * Places the nine alignments as fractions, and sets a text's string, size and face, calling
 * MarkChanged() only on a real change.
 */
#include "platform/ui/Text.h"

namespace wopple {

// MiddleRight is 5: 5 % 3 = 2 gives 1 across, 5 / 3 = 1 gives 0.5 up.
float HorizontalPlace(TextAlignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float VerticalPlace(TextAlignment a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  MarkChanged();
}

void Text::SetFontSize(int size) {
  if (size < 1) size = 1;
  if (size == fontSize_) return;
  fontSize_ = size;
  MarkChanged();
}

void Text::SetFace(TextFace face) {
  if (face == face_) return;
  face_ = face;
  MarkChanged();
}

}  // namespace wopple
