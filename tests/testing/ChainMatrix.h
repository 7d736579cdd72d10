#pragma once
#include "platform/engine/Transform.h"

namespace wopple::testing {

// A world matrix worked out afresh up the parent chain, as a transform's kept one must equal.
inline Mat4 ChainMatrix(const Transform& t) {
  return t.parent() ? ChainMatrix(*t.parent()) * t.LocalMatrix() : t.LocalMatrix();
}

}  // namespace wopple::testing
