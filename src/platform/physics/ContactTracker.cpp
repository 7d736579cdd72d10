/*
 * Compares this step's touching pairs with the last step's in a single merge pass, which works
 * because both lists are sorted by key.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace wopple::physics {

ContactTracker::Changes ContactTracker::Update(std::vector<Touch> now) {
  // Stable, so the first of several touches of one pair survives unique.
  std::stable_sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
  now.erase(std::unique(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.key == y.key; }),
            now.end());

  Changes changes;
  std::vector<Held> next;
  next.reserve(now.size());
  size_t old = 0;
  for (const Touch& t : now) {
    // Held keys below t.key have stopped touching. With keys as plain numbers, held 1, 3 and now
    // 3, 4: 1 ended, 3 is held, 4 began.
    while (old < touching_.size() && touching_[old].key < t.key) {
      if (touching_[old].trigger) changes.endedTriggers.push_back(touching_[old].key);
      ++old;
    }
    const bool held = old < touching_.size() && touching_[old].key == t.key;
    if (held) ++old;
    else changes.began.push_back(t);
    next.push_back({t.key, t.trigger});
  }
  for (; old < touching_.size(); ++old)
    if (touching_[old].trigger) changes.endedTriggers.push_back(touching_[old].key);
  touching_.swap(next);
  return changes;
}

void ContactTracker::Forget(uint64_t id) {
  std::erase_if(touching_, [id](const Held& h) { return h.key.a == id || h.key.b == id; });
}

}  // namespace wopple::physics
