#pragma once
// Which pairs of colliders touch, step to step. Internal to the physics module; no Bullet here.
#include <compare>
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace wopple::physics {

// Two colliders by their join ids, the smaller first. Ids are never reused, so a collider that
// leaves and joins again is a new pair.
struct PairKey {
  uint64_t a = 0;
  uint64_t b = 0;
  auto operator<=>(const PairKey&) const = default;
};

struct Touch {
  PairKey key;
  bool trigger = false;
  Vec3 point{0};
  Vec3 normal{0, 1, 0};  // pointing toward collider a
  Vec3 velocityA{0};
  Vec3 velocityB{0};
};

class ContactTracker {
 public:
  struct Changes {
    std::vector<Touch> began;         // in key order
    std::vector<PairKey> endedTriggers;  // trigger pairs that stopped touching, in key order
  };
  // This step's touches (any order, repeats allowed: the first of a pair counts).
  Changes Update(std::vector<Touch> now);
  // Drops every pair of a collider that left the world, raising nothing.
  void Forget(uint64_t id);
  size_t size() const { return touching_.size(); }

 private:
  struct Held {
    PairKey key;
    bool trigger;
  };
  std::vector<Held> touching_;  // sorted by key
};

}  // namespace wopple::physics
