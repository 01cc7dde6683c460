/*
 * Describes the evolve records to the platform, tying each member to a text name. The fields
 * shared by both tracks are listed once, and each track's record adds its own on top.
 */
#include "Data/Evolve/BigSkillsData.h"
#include "Data/Evolve/SmallSkillsData.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void BaseEvolveData::DescribeFields(platform::Fields<BaseEvolveData>& fields) {
    fields.Add("descLocXKey", &BaseEvolveData::descLocXKey)
        .Add("price", &BaseEvolveData::price)
        .Add("neededLevel", &BaseEvolveData::neededLevel);
}

void SmallSkillsData::DescribeFields(platform::Fields<SmallSkillsData>& fields) {
    // Inherit brings in the base's description, so a field added to BaseEvolveData is listed there
    // alone and not repeated in either track.
    fields.Inherit<BaseEvolveData>()
        .Add("shortPowerupName", &SmallSkillsData::shortPowerupName)
        .Add("titleLocXKey", &SmallSkillsData::titleLocXKey)
        .Add("powerupId", &SmallSkillsData::powerupId)
        .Add("addedValue", &SmallSkillsData::addedValue);
}

void BigSkillsData::DescribeFields(platform::Fields<BigSkillsData>& fields) {
    fields.Inherit<BaseEvolveData>().Add("headerLocXKey", &BigSkillsData::headerLocXKey);
}

}  // namespace quorvex
