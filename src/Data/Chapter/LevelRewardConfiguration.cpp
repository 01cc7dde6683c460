/*
 * Exposes the rewards of a run to the field system: three experience amounts and one duplicate
 * reward for each of four gear rarities.
 */
#include "Data/Chapter/LevelRewardConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void GearDuplicateReward::DescribeFields(platform::Fields<GearDuplicateReward>& fields) {
    fields.Add("chanceWeight", &GearDuplicateReward::chanceWeight)
        .Add("minRange", &GearDuplicateReward::minRange)
        .Add("maxRange", &GearDuplicateReward::maxRange);
}

void LevelRewardConfiguration::DescribeFields(platform::Fields<LevelRewardConfiguration>& fields) {
    using C = LevelRewardConfiguration;
    // The experience amounts add up: with 10, 20 and 30, reaching two thirds of the waves earns 30
    // and reaching the last wave earns 60.
    fields.Add("minute5XPReward", &C::minute5XPReward)
        .Add("minute10XPReward", &C::minute10XPReward)
        .Add("chapterWonXPReward", &C::chapterWonXPReward)
        .Add("commonDups", &C::commonDups)
        .Add("uncommonDups", &C::uncommonDups)
        .Add("rareDups", &C::rareDups)
        .Add("epicDups", &C::epicDups);
}

PLATFORM_REGISTER_TYPE(LevelRewardConfiguration)

}  // namespace quorvex
