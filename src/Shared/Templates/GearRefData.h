#pragma once

#include "platform/core/SerializableDictionary.h"

#include "Data/Gear/GearRarityType.h"
#include "Shared/Templates/ElementRefData.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The sprites of one use of gear, by rarity.
struct GearRefData {
    platform::SerializableDictionary<GearRarityType, ElementRefData> refData;

    static void DescribeFields(platform::Fields<GearRefData>& fields);
};

}  // namespace quorvex
