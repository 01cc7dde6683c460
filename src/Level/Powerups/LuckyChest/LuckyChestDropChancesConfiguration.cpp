/*
 * Describes the three arrow-count chances to the platform's field system and registers the asset
 * type; the compiler does not check that each string matches its member.
 */
#include "Level/Powerups/LuckyChest/LuckyChestDropChancesConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void LuckyChestDropChancesConfiguration::DescribeFields(platform::Fields<LuckyChestDropChancesConfiguration>& fields) {
    using C = LuckyChestDropChancesConfiguration;
    fields.Add("onePowerupChance", &C::onePowerupChance)
        .Add("doublePowerupChance", &C::doublePowerupChance)
        .Add("threePowerupChance", &C::threePowerupChance);
}

PLATFORM_REGISTER_TYPE(LuckyChestDropChancesConfiguration)

}  // namespace quorvex
