#pragma once
#include "shared/GameManager.h"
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

// A trigger volume directly under a track segment whose exit by the player ball marks the whole
// segment to go, so the track behind the ball does not pile up. The camera runs a dozen units
// behind the ball and sees the track below it, so the segment goes only once none of it can be in
// the main camera's picture (at once when there is no camera). At most one segment waits: when the
// ball leaves the next one, a segment still waiting goes at once.
class Destroyer : public Behaviour {
 public:
  void OnTriggerExit(Collider& other) override;
  void LateUpdate() override;
  bool MarkedToGo() const { return markedToGo; }

 private:
  bool markedToGo = false;
};

}  // namespace wopple
