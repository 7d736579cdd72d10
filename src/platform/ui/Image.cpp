/*
 * Clamps the fill amount on reading, since it is stored raw.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace wopple {

float Image::fillAmount() const { return std::clamp(fillAmount_, 0.0f, 1.0f); }

}  // namespace wopple
