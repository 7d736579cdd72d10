/*
 * Connects panel buttons to their handlers at run time and plays the shared click sound.
 */
#include "panels/PanelWiring.h"

#include <spdlog/spdlog.h>

#include "panels/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace wopple {

void BindButton(Behaviour& panel, std::string_view path, std::function<void()> handler) {
  Transform* child = panel.transform().Find(path);
  // A missing child and a child without a Button both give null, so one warning covers both.
  Button* button = child ? child->gameObject().GetComponent<Button>() : nullptr;
  if (!button) {
    spdlog::warn("{}: no button \"{}\" under the panel", panel.gameObject().name(), path);
    return;
  }
  button->onClick = std::move(handler);
}

void PlayButtonClick() {
  if (auto* sound = SoundManager::Instance()) sound->PlayButtonClickSound();
}

}  // namespace wopple
