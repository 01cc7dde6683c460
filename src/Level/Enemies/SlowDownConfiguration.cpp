/*
 * Pairs each of the three slow-down presets with the name it is described under and registers the
 * asset type with the platform.
 */
#include "Level/Enemies/SlowDownConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void SlowDownConfiguration::DescribeFields(platform::Fields<SlowDownConfiguration>& fields) {
    fields.Add("slowdownPowerupData", &SlowDownConfiguration::slowdownPowerupData)
        .Add("webGlueSlowdownData", &SlowDownConfiguration::webGlueSlowdownData)
        .Add("bananaPeelSlowdownData", &SlowDownConfiguration::bananaPeelSlowdownData);
}
PLATFORM_REGISTER_TYPE(SlowDownConfiguration)

}  // namespace quorvex
