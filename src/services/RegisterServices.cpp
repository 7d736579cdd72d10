/*
 * Ties each behaviour class to the name content uses for it and passes the table to the registry;
 * a further behaviour needs its own entry in kComponents to be registered here.
 */
#include "services/RegisterServices.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/AdMobAdsController.h"
#include "services/GPGController.h"
#include "services/GameCenterController.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<AdMobAdsController>{"AdMobAdsController"},
    ComponentName<GPGController>{"GPGController"},
    ComponentName<GameCenterController>{"GameCenterController"},
};
}  // namespace

void RegisterServicesComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

}  // namespace wopple
