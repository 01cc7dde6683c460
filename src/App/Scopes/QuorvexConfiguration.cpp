/*
 * Ties the level asset's eight content field names to its members and registers the type with the
 * platform.
 */
#include "App/Scopes/QuorvexConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

// Each name is a literal separate from its member pointer, so renaming a member does not change
// the name the platform is given. A new member needs its own Add.
void QuorvexConfiguration::DescribeFields(platform::Fields<QuorvexConfiguration>& fields) {
    fields.Add("player", &QuorvexConfiguration::player)
        .Add("floatingJoystickPrefab", &QuorvexConfiguration::floatingJoystickPrefab)
        .Add("glomitesTiersConfiguration", &QuorvexConfiguration::glomitesTiersConfiguration)
        .Add("bakedDropDataConfiguration", &QuorvexConfiguration::bakedDropDataConfiguration)
        .Add("collectingAnimationConfiguration", &QuorvexConfiguration::collectingAnimationConfiguration)
        .Add("powerupConfiguration", &QuorvexConfiguration::powerupConfiguration)
        .Add("powerupSystemConfiguration", &QuorvexConfiguration::powerupSystemConfiguration)
        .Add("weaponSystemConfiguration", &QuorvexConfiguration::weaponSystemConfiguration);
}

PLATFORM_REGISTER_TYPE(QuorvexConfiguration)

}  // namespace quorvex
