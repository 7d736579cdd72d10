#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"

namespace wopple {

// Writes a smoothed frames-per-second figure into a text twice a second.
class FramesPerSecond : public Behaviour {
 public:
  float deltaTime = 0;  // smoothed frame time in seconds; its start value is content
  Ref<Text> fpsText;
  static void DeclareFields(FieldList<FramesPerSecond>& f) {
    f.Add("deltaTime", &FramesPerSecond::deltaTime).Add("fpsText", &FramesPerSecond::fpsText);
  }
  void Update() override;

 private:
  float elapsedTime = 0;
};

}  // namespace wopple
