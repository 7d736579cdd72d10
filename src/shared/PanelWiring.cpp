#include "shared/PanelWiring.h"

#include "shared/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace wopple {

// The content check has seen a Button at this path under the panel (DeclareButtons).
void BindButton(Behaviour& panel, std::string_view path, std::function<void()> handler) {
  panel.transform().Find(path)->gameObject().GetComponent<Button>()->onClick = std::move(handler);
}

void PlayButtonClick() {
  if (auto* sound = SoundManager::Instance()) sound->PlayButtonClickSound();
}

}  // namespace wopple
