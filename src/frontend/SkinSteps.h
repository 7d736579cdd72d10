#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace wopple {

// The look the player chose: GameManager's light-mode flag, dark while there is no game state.
bool LightModeOn();

// One row of a skin's table, as content gives it: what it sets, on which element, and its light
// and dark values. The member that names the element says what the row sets:
//   {"sprite": "Canvas/Panel/Button", "lightSprite": "ButtonLight", "darkSprite": "ButtonDark"}
//   {"textColour" | "imageColour" | "backgroundColour" | "fogColour" | "startColour": "<object path>",
//    "light": "#FFFFFF", "dark": "#000000"}
//   {"materialColour": "<material>", "light": ..., "dark": ...}
// The load refuses a row that names no element or two, lacks a value, or names an object without
// the component it sets (an Image, a Text, a Camera, RenderSettings, a ParticleSystem). An image's
// colour tints it (a veil that darkens the dark look and lightens the light one).
struct SkinRow {
  Ref<Image> sprite;
  std::shared_ptr<Sprite> lightSprite;
  std::shared_ptr<Sprite> darkSprite;
  Ref<Text> textColour;
  Ref<Image> imageColour;
  Ref<Camera> backgroundColour;
  Ref<RenderSettings> fogColour;
  Ref<ParticleSystem> startColour;
  std::shared_ptr<Material> materialColour;  // shared: every ground piece or pad changes with it
  Color light{};
  Color dark{};

  void Apply(bool lightLook) const;
  static void DeclareMembers(MemberList<SkinRow>& m);
};

// The one skin: applies its rows in table order in the look the player chose, on every
// activation of its panel and when the settings dialog asks. Applying twice equals applying once.
// Each panel's skin is a type of its own over this (the names content and the settings dialog
// use); it declares only the names of its rows, every one of which content must give but the
// ones it names optional. A row left out is passed over.
class Skin : public Behaviour {
 public:
  void OnEnable() override { ApplyLightModeSettings(); }
  void ApplyLightModeSettings() const;

 protected:
  template <class S>
  static void DeclareRows(FieldList<S>& f, std::initializer_list<const char*> rows,
                          std::initializer_list<std::string_view> optional = {}) {
    size_t i = 0;
    for (const char* name : rows)
      f.template AddAt<SkinRow>(name, [at = i++](S& skin) -> SkinRow& { return skin.Row(at); });
    f.AllRequired(optional);
  }

 private:
  SkinRow& Row(size_t at);
  std::vector<SkinRow> rows_;  // in table order
};

}  // namespace wopple
