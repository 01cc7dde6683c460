/*
 * Exposes the patrol's rates, quick-reward settings and drop weights to the platform by name, so
 * that a chapter's asset can supply them. DescribeFields pairs each stored name with a member, and
 * the registration below makes the type itself known to the platform.
 */
#include "Data/Chapter/PatrolConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

// Fields is only forward-declared in the header, so this body needs the full definition from
// Fields.h.
void PatrolConfiguration::DescribeFields(platform::Fields<PatrolConfiguration>& fields) {
    using C = PatrolConfiguration;
    // The chances are weights, not percentages: with common 60, uncommon 20 and the other rarities
    // 0, common is three times as likely as uncommon. Nothing here checks their sum or sign.
    fields.Add("gearPerHour", &C::gearPerHour)
        .Add("coinsPerHour", &C::coinsPerHour)
        .Add("gemsPerHour", &C::gemsPerHour)
        .Add("quickRewardEnergyRequired", &C::quickRewardEnergyRequired)
        .Add("quickRewardSeconds", &C::quickRewardSeconds)
        .Add("minimumTimeToCollectInSeconds", &C::minimumTimeToCollectInSeconds)
        .Add("commonChance", &C::commonChance)
        .Add("uncommonChance", &C::uncommonChance)
        .Add("rareChance", &C::rareChance)
        .Add("epicChance", &C::epicChance)
        .Add("legendaryChance", &C::legendaryChance)
        .Add("mythicalChance", &C::mythicalChance)
        .Add("plantChance", &C::plantChance)
        .Add("acidChance", &C::acidChance)
        .Add("fireChance", &C::fireChance)
        .Add("electricityChance", &C::electricityChance);
}

// The unqualified name resolves because the macro is used inside namespace quorvex.
PLATFORM_REGISTER_TYPE(PatrolConfiguration)

}  // namespace quorvex
