#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Switches its (inactive) pillars on one after another, 0.1 s apart, each time the player ball
// enters its trigger; pillars carrying Bouncing then drop in turn.
class FallDownPillars : public Behaviour {
 public:
  std::vector<ObjectRef> pillars;

  static void DeclareFields(FieldList<FallDownPillars>& f) { f.Add("pillars", &FallDownPillars::pillars); }

  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Activate();
};

}  // namespace wopple
