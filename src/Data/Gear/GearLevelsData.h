#pragma once

#include "Data/Gear/BaseGearLevelsData.h"
#include "Data/Gear/GearRarityType.h"
#include "platform/core/SerializableDictionary.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The levelling tables of one gear model.
struct GearLevelsData {
    // The base value counts towards attack when set, towards maximum health otherwise.
    bool isAttack = false;
    // In content the keys are the rarity numbers (Common 0 .. Mythical 5).
    platform::SerializableDictionary<GearRarityType, BaseGearLevelsData> gearLevels;

    static void DescribeFields(platform::Fields<GearLevelsData>& fields);
};

}  // namespace quorvex
