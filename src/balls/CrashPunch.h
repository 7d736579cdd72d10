#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Image.h"

namespace wopple {

// What a player's crash does to the view: the main camera shakes, dying away, and a full-screen
// flash in the chosen ball's explosion colour fades out under the HUD. It sits on the crash's
// own template (with a canvas for the flash), so its times and sizes are content.
class CrashPunch : public Behaviour {
 public:
  float shakeSeconds = 0.4f;     // game seconds the camera shakes
  float shakeAmplitude = 0.3f;   // units it moves at first
  float shakeFrequency = 14;     // swings a second
  Ref<Image> flash;              // the full-screen image that flashes
  float flashSeconds = 0.2f;     // game seconds the flash takes to fade out
  float flashAlpha = 0.5f;       // how much it covers at first, 0..1

  static void DeclareFields(FieldList<CrashPunch>& f) {
    f.Add("shakeSeconds", &CrashPunch::shakeSeconds)
        .Add("shakeAmplitude", &CrashPunch::shakeAmplitude)
        .Add("shakeFrequency", &CrashPunch::shakeFrequency)
        .Add("flash", &CrashPunch::flash)
        .Required()
        .Add("flashSeconds", &CrashPunch::flashSeconds)
        .Add("flashAlpha", &CrashPunch::flashAlpha);
  }

  // The flash's cover now, 0 once it has faded.
  float FlashCover() const;

  void Awake() override;
  void Update() override;

 private:
  float age = 0;
};

}  // namespace wopple
