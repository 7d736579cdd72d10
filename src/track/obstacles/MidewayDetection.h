#pragma once
#include "platform/engine/Behaviour.h"

namespace wopple {

// A marker segment templates may carry halfway along; it does nothing by itself.
class MidewayDetection : public Behaviour {};

}  // namespace wopple
