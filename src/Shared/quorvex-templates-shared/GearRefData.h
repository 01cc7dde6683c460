#pragma once

#include "platform/core/SerializableDictionary.h"
#include "Data/Gear/GearRarityType.h"
#include "Shared/quorvex-templates-shared/ElementRefData.h"

namespace quorvex {

// The sprites of one use of gear, by rarity.
struct GearRefData {
    platform::SerializableDictionary<GearRarityType, ElementRefData> refData;
};

}  // namespace quorvex
