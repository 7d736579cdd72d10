#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Raises its cubes one after another, 0.1 s apart, each time the player ball enters its trigger.
class CubesPopUp : public Behaviour {
 public:
  std::vector<ObjectRef> cubes;
  float distance = 0;
  float time = 0;

  static void DeclareFields(FieldList<CubesPopUp>& f) {
    f.Add("cubes", &CubesPopUp::cubes).Add("distance", &CubesPopUp::distance).Add("time", &CubesPopUp::time);
  }

  void OnTriggerEnter(Collider& other) override;

 private:
  Routine PopUp();
};

}  // namespace wopple
