/*
 * Lists the screen and tutorial configuration references by name for the platform's field system,
 * and registers the type so the platform knows it.
 */
#include "App/Scopes/MetagameScopeConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void MetagameScopeConfiguration::DescribeFields(platform::Fields<MetagameScopeConfiguration>& fields) {
    using C = MetagameScopeConfiguration;
    fields.Add("metagameScreenConfiguration", &C::metagameScreenConfiguration)
        .Add("tutorialConfiguration", &C::tutorialConfiguration);
}

PLATFORM_REGISTER_TYPE(MetagameScopeConfiguration)

}  // namespace quorvex
