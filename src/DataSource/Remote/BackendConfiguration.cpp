/*
 * Describes the backend settings asset to the platform, so that its fields can be matched by name.
 * The enum texts, the field list and the type registration work together and have to follow
 * changes to the class.
 */
#include "DataSource/Remote/BackendConfiguration.h"

#include "platform/scene/EnumText.h"

namespace platform {

// The texts are listed without their enumerators, so their order has to match BackendEnvironment.
PLATFORM_ENUM_TEXT(quorvex::BackendEnvironment, "Dev", "Staging", "Prod", "Local");

}  // namespace platform

namespace quorvex {

// Each name is paired with its member by hand; a new member needs its own entry here.
void BackendConfiguration::DescribeFields(platform::Fields<BackendConfiguration>& fields) {
    fields.Add("enableDataX", &BackendConfiguration::enableDataX)
        .Add("enableSellX", &BackendConfiguration::enableSellX)
        .Add("enableLocX", &BackendConfiguration::enableLocX)
        .Add("enableRemotePlayerState", &BackendConfiguration::enableRemotePlayerState)
        .Add("environment", &BackendConfiguration::environment)
        .Add("stagingEnvId", &BackendConfiguration::stagingEnvId)
        .Add("devEnvId", &BackendConfiguration::devEnvId)
        .Add("prodEnvId", &BackendConfiguration::prodEnvId)
        .Add("disableAllRemoteConnections", &BackendConfiguration::disableAllRemoteConnections);
}

PLATFORM_REGISTER_TYPE(BackendConfiguration)

}  // namespace quorvex
