#pragma once

#include <cstdint>

#include "Data/Evolve/BigSkillsData.h"
#include "Data/Evolve/SmallSkillsData.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The two evolve tracks. Each is keyed 0, 1, 2, ... in buying order, without gaps.
class EvolveConfiguration : public platform::DataAsset {
public:
    platform::SerializableDictionary<int32_t, SmallSkillsData> evolveEntries;
    platform::SerializableDictionary<int32_t, BigSkillsData> evolveBigEntries;

    static void DescribeFields(platform::Fields<EvolveConfiguration>& fields);
};

}  // namespace quorvex
