#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace wopple {

// One cube of a wall: a random height from 5 to 12, gliding up and down around 0 with an
// amplitude that grows with its height.
class WallCube : public Behaviour {
 public:
  int32_t maximumHeight = 0;
  float movement = 0;
  float targetY = 0;

  void OnEnable() override { Init(); }
  void Update() override;
  void Init();
};

}  // namespace wopple
