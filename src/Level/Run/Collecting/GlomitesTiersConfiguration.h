#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/DataAsset.h"

#include "Data/BakedDropType.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// Experience of the glomite sizes and of the tiers. Changes made at run time are made in the
// shared asset and last while it is loaded.
class GlomitesTiersConfiguration : public platform::DataAsset {
public:
    float smallGlomiteValue = 0;
    float mediumGlomiteValue = 0;
    float largeGlomiteValue = 0;
    float extraLargeGlomiteValue = 0;
    // Look-ahead in tiers for completing several at once; 0 or less switches it off.
    int32_t multipleTierRequirement = 0;
    // Fill fraction (above 1 counts as 1) above which a completed tier snaps the bar full.
    float completionThreshold = 0;
    // Requirement of tier 0, 1, ...; the last entry serves every later tier.
    std::vector<float> tierRequirementDataList;

    // 0 for a type that is no glomite.
    float GetGlomiteValue(BakedDropType type) const;
    void SetGlomiteValue(BakedDropType type, float value);
    float GetTierRequirement(int64_t tier) const;

    static void DescribeFields(platform::Fields<GlomitesTiersConfiguration>& fields);
};

}  // namespace quorvex
