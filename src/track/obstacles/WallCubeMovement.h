#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Slides back and forth along world X at a random speed, turning after 1.5 units each way.
class WallCubeMovement : public Behaviour {
 public:
  float travelDistance = 0;
  float smoothFactor = 0;
  bool moveRight = false;

  static void DeclareFields(FieldList<WallCubeMovement>& f) { f.Add("moveRight", &WallCubeMovement::moveRight); }

  void Start() override;
  void Update() override;
};

}  // namespace wopple
