/*
 * Pairs each template member of the hub's screen configuration with a string key and registers the
 * type by its class name, so a new template needs an entry here besides its declaration.
 */
#include "Hub/Screens/MetagameScreenConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void MetagameScreenConfiguration::DescribeFields(platform::Fields<MetagameScreenConfiguration>& fields) {
    using C = MetagameScreenConfiguration;
    fields.Add("hudScreen", &C::hudScreen)
        .Add("bottomHudScreen", &C::bottomHudScreen)
        .Add("resourceHudScreen", &C::resourceHudScreen)
        .Add("metaLocatorsPrefab", &C::metaLocatorsPrefab)
        .Add("vanScreen", &C::vanScreen)
        .Add("silverCrateScreen", &C::silverCrateScreen)
        .Add("goldenCrateScreen", &C::goldenCrateScreen)
        .Add("powerupsRewardFtueScreen", &C::powerupsRewardFtueScreen);
}

PLATFORM_REGISTER_TYPE(MetagameScreenConfiguration)

}  // namespace quorvex
