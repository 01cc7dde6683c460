/*
 * Describes the nested gear records to the platform, from index pairs up to the per-model tables.
 * A GearLevelsData maps a rarity to a BaseGearLevelsData, whose lists hold IntervalsData, each
 * with an IndexInterval inside. GearRarities maps a rarity to a single GearAbilityData.
 */
#include "Data/Gear/GearLevelsData.h"
#include "Data/Gear/GearRarities.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void IndexInterval::DescribeFields(platform::Fields<IndexInterval>& fields) {
    fields.Add("firstIndex", &IndexInterval::firstIndex).Add("secondIndex", &IndexInterval::secondIndex);
}

void IntervalsData::DescribeFields(platform::Fields<IntervalsData>& fields) {
    fields.Add("interval", &IntervalsData::interval).Add("value", &IntervalsData::value);
}

// The text names are plain strings, separate from the member pointers beside them: renaming a
// member in C++ leaves the name it is described by unchanged.
void BaseGearLevelsData::DescribeFields(platform::Fields<BaseGearLevelsData>& fields) {
    fields.Add("coinsCostIntervals", &BaseGearLevelsData::coinsCostIntervals)
        .Add("dupsCostIntervals", &BaseGearLevelsData::dupsCostIntervals)
        .Add("baseValueAdditionIntervals", &BaseGearLevelsData::baseValueAdditionIntervals)
        .Add("baseValue", &BaseGearLevelsData::baseValue);
}

void GearLevelsData::DescribeFields(platform::Fields<GearLevelsData>& fields) {
    fields.Add("isAttack", &GearLevelsData::isAttack).Add("gearLevels", &GearLevelsData::gearLevels);
}

void GearAbilityData::DescribeFields(platform::Fields<GearAbilityData>& fields) {
    fields.Add("abilityOption", &GearAbilityData::abilityOption).Add("value", &GearAbilityData::value);
}

void GearRarities::DescribeFields(platform::Fields<GearRarities>& fields) {
    fields.Add("options", &GearRarities::options).Add("isWeapon", &GearRarities::isWeapon);
}

}  // namespace quorvex
