#include "panels/RegisterPanels.h"

#include "panels/SoundManager.h"

namespace wopple {

void RegisterPanelsComponents(ComponentRegistry& registry) { registry.Register<SoundManager>("SoundManager"); }

}  // namespace wopple
