/*
 * Describes the asset's one list of gear ids and registers the class with the platform.
 */
#include "Data/Gear/AllGearsConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void AllGearsConfiguration::DescribeFields(platform::Fields<AllGearsConfiguration>& fields) {
    fields.Add("gearAssetIds", &AllGearsConfiguration::gearAssetIds);
}

PLATFORM_REGISTER_TYPE(AllGearsConfiguration)

}  // namespace quorvex
