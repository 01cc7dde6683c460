#pragma once

#include "platform/core/SerializableDictionary.h"
#include "platform/scene/Component.h"
#include "Data/Gear/GearRarityType.h"

namespace quorvex {

// One rarity's entry; a record because content cannot hold a table of bare flags.
struct HairInfo {
    bool isHairHidden = false;

    static void DescribeFields(platform::Fields<HairInfo>& fields);
};

// Whether headwear of each rarity hides the character's hair.
class HeadwearHairHandlingProvider : public platform::Component {
public:
    static void DescribeFields(platform::Fields<HeadwearHairHandlingProvider>& fields);

    const platform::SerializableDictionary<GearRarityType, HairInfo>& HairInfos() const { return _hairInfos; }

    platform::SerializableDictionary<GearRarityType, HairInfo> _hairInfos;
};

}  // namespace quorvex
