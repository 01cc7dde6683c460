/*
 * Describes the dictionary of levelling tables to the platform and registers the asset class that
 * holds it.
 */
#include "Data/GearConfigs/GearLevelsConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void GearLevelsConfiguration::DescribeFields(platform::Fields<GearLevelsConfiguration>& fields) {
    fields.Add("gearLevelDatas", &GearLevelsConfiguration::gearLevelDatas);
}

PLATFORM_REGISTER_TYPE(GearLevelsConfiguration)

}  // namespace quorvex
