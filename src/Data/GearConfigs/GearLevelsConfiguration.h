#pragma once

#include <string>

#include "Data/Gear/GearLevelsData.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// Base value, stat kind, levelling costs and growth of every gear model, per rarity.
class GearLevelsConfiguration : public platform::DataAsset {
public:
    // Keyed by gear asset id.
    platform::SerializableDictionary<std::string, GearLevelsData> gearLevelDatas;

    static void DescribeFields(platform::Fields<GearLevelsConfiguration>& fields);
};

}  // namespace quorvex
