#pragma once

#include "platform/assets/DataAsset.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// Chances of the wheel's arrow counts, in percentage points of a roll from 0 to 99. One arrow
// gets what the other two leave, so onePowerupChance is not read.
class LuckyChestDropChancesConfiguration : public platform::DataAsset {
public:
    float onePowerupChance = 0;
    float doublePowerupChance = 0;
    float threePowerupChance = 0;

    static void DescribeFields(platform::Fields<LuckyChestDropChancesConfiguration>& fields);
};

}  // namespace quorvex
