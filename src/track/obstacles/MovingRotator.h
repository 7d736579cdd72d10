#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// A rotating obstacle that also slides sideways along its own X and back, for ever.
class MovingRotator : public Behaviour {
 public:
  float transformDistance = 0;

  static void DeclareFields(FieldList<MovingRotator>& f) { f.Add("transformDistance", &MovingRotator::transformDistance); }

  void Start() override { StartMoving(); }
  void StartMoving();
};

}  // namespace wopple
