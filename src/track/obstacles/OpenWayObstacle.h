#pragma once
#include "platform/engine/Fields.h"
#include "track/obstacles/Obstacle.h"

namespace wopple {

// An obstacle placed at a random X inside [-range, range] each time it is switched on, leaving
// a different way open on every copy of its segment.
class OpenWayObstacle : public Obstacle {
 public:
  float range = 0;

  static void DeclareFields(FieldList<OpenWayObstacle>& f) { f.Add("range", &OpenWayObstacle::range); }

  void OnEnable() override;
};

}  // namespace wopple
