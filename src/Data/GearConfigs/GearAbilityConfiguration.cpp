/*
 * Describes the ability asset's line prefixes and its two dictionaries to the platform, then
 * registers the class.
 */
#include "Data/GearConfigs/GearAbilityConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void GearAbilityConfiguration::DescribeFields(platform::Fields<GearAbilityConfiguration>& fields) {
    using C = GearAbilityConfiguration;
    // The prefixes come in locked and unlocked pairs from Uncommon to Mythical; Common has none. A
    // new member needs its own Add in this chain, as nothing else here describes it.
    fields.Add("lockedUncommon", &C::lockedUncommon)
        .Add("unlockedUncommon", &C::unlockedUncommon)
        .Add("lockedRare", &C::lockedRare)
        .Add("unlockedRare", &C::unlockedRare)
        .Add("lockedEpic", &C::lockedEpic)
        .Add("unlockedEpic", &C::unlockedEpic)
        .Add("lockedLegendary", &C::lockedLegendary)
        .Add("unlockedLegendary", &C::unlockedLegendary)
        .Add("lockedMythical", &C::lockedMythical)
        .Add("unlockedMythical", &C::unlockedMythical)
        .Add("gearAbilities", &C::gearAbilities)
        .Add("locXConfigurations", &C::locXConfigurations);
}

PLATFORM_REGISTER_TYPE(GearAbilityConfiguration)

}  // namespace quorvex
