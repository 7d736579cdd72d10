#pragma once
#include "core/GameManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// A trigger volume directly under a track segment that records, when the player ball enters
// it, which template the segment was made from (a continuation restarts on it).
class EntryDetection : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
  static void DeclareFields(FieldList<EntryDetection>& f) { f.Needs<GameManager>(); }
};

// A trigger volume directly under a track segment whose exit by the player ball removes the
// whole segment, so the track behind the ball does not pile up.
class Destroyer : public Behaviour {
 public:
  void OnTriggerExit(Collider& other) override;
};

}  // namespace wopple
