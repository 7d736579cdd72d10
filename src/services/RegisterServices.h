#pragma once

namespace wopple {

class ComponentRegistry;

// AdMobAdsController, GPGController and GameCenterController under their own names.
void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace wopple
