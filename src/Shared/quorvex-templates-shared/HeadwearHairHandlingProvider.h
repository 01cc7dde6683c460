#pragma once

#include "platform/core/SerializableDictionary.h"
#include "platform/scene/Component.h"
#include "Data/Gear/GearRarityType.h"

namespace quorvex {

// Whether headwear of each rarity hides the character's hair.
class HeadwearHairHandlingProvider : public platform::Component {
public:
    static void DescribeFields(platform::Fields<HeadwearHairHandlingProvider>& fields);

    const platform::SerializableDictionary<GearRarityType, bool>& HairInfos() const { return _hairInfos; }

    platform::SerializableDictionary<GearRarityType, bool> _hairInfos;
};

}  // namespace quorvex
