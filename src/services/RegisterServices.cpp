#include "services/RegisterServices.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/AdMobAdsController.h"
#include "services/GPGController.h"
#include "services/GameCenterController.h"

namespace wopple {

void RegisterServicesComponents(ComponentRegistry& registry) {
  registry.Register<AdMobAdsController>("AdMobAdsController");
  registry.Register<GPGController>("GPGController");
  registry.Register<GameCenterController>("GameCenterController");
}

}  // namespace wopple
