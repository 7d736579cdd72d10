#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Removes its own object `time` seconds of game time after its first frame.
class TimerDestroy : public Behaviour {
 public:
  float time = 0;

  static void DeclareFields(FieldList<TimerDestroy>& f) { f.Add("time", &TimerDestroy::time); }

  void Start() override;
};

}  // namespace wopple
