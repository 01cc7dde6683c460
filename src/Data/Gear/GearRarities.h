#pragma once

#include "Data/Gear/GearAbilityData.h"
#include "Data/Gear/GearRarityType.h"
#include "platform/core/SerializableDictionary.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The abilities of one gear model: a gear has every option of its own rarity and below.
struct GearRarities {
    // In content the keys are the rarity numbers (Common 0 .. Mythical 5).
    platform::SerializableDictionary<GearRarityType, GearAbilityData> options;
    // The gear screen shows no mythical ability line for it.
    bool isWeapon = false;

    static void DescribeFields(platform::Fields<GearRarities>& fields);
};

}  // namespace quorvex
