#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// On the root of every track segment: remembers which template the segment was made from, and
// fills the segment's diamond points with diamonds when it becomes active.
class PlatformController : public Behaviour {
 public:
  int PlatformIndex() const { return platformIndex; }
  void PlatformIndex(int v) { platformIndex = v; }

  void SpawnDiamonds();
  void OnEnable() override { SpawnDiamonds(); }

  static void DeclareFields(FieldList<PlatformController>& f) {
    f.Add("diamondPoints", &PlatformController::diamondPoints)
        .Add("diamondsParent", &PlatformController::diamondsParent)
        .Add("diamondPref", &PlatformController::diamondPref);
  }

 private:
  int platformIndex = 0;
  std::vector<ObjectRef> diamondPoints;
  ObjectRef diamondsParent;
  const Prototype* diamondPref = nullptr;
};

}  // namespace wopple
