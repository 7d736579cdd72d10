#include "services/RegisterServices.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/AdMobAdsController.h"

namespace wopple {

void RegisterServicesComponents(ComponentRegistry& registry) {
  registry.Register<AdMobAdsController>("AdMobAdsController");
}

}  // namespace wopple
