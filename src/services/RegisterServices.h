#pragma once

namespace wopple {

class ComponentRegistry;

// AdMobAdsController under its own name.
void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace wopple
