#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// A cube sliding sideways along its own X and back, for ever, at a random pace.
class CubeHorizontalMovement : public Behaviour {
 public:
  float transformDistance = 0;

  static void DeclareFields(FieldList<CubeHorizontalMovement>& f) { f.Add("transformDistance", &CubeHorizontalMovement::transformDistance); }

  void Start() override { StartMoving(); }
  void StartMoving();
};

}  // namespace wopple
