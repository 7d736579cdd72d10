#pragma once
#include "shared/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// A collectable on the track: the player ball rolling through it plays its sound, counts it for
// the diamond missions, adds it to the balance on the HUD, and sends it flying up for 0.4 s.
class Diamond : public Behaviour {
 public:
  void Awake() override { diamondAS = gameObject().GetComponent<AudioSource>(); }
  void OnTriggerEnter(Collider& other) override;
  static void DeclareFields(FieldList<Diamond>& f) { f.Needs<GameManager>(); }

 private:
  AudioSource* diamondAS = nullptr;
};

}  // namespace wopple
