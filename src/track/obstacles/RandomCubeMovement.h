#pragma once
#include "platform/engine/Behaviour.h"

namespace wopple {

// A cube wandering to a random offset (sideways and along the track) and back, for ever.
class RandomCubeMovement : public Behaviour {
 public:
  static constexpr float HORIZONTAL_RANGE = 4;
  static constexpr float VERTICAL_RANGE = 20;

  void Start() override { StartMoving(); }
  void StartMoving();
};

}  // namespace wopple
