/*
 * Registers the configuration asset type and its one field, the dictionary from which
 * GenericRewardViewSystem builds its settings by presentation form.
 */
#include "Rewards/GenericReward/GenericRewardViewConfiguration.h"

#include "Rewards/GenericReward/ResourcePresentationAnimationCodec.h"
#include "platform/scene/Fields.h"

namespace quorvex {

void GenericRewardViewConfiguration::DescribeFields(platform::Fields<GenericRewardViewConfiguration>& fields) {
    fields.Add("resourcePresentationDict", &GenericRewardViewConfiguration::resourcePresentationDict);
}

PLATFORM_REGISTER_TYPE(GenericRewardViewConfiguration)

}  // namespace quorvex
