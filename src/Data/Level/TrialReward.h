#pragma once

#include <cstdint>

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// What one trial difficulty pays once, when its chest is claimed.
struct TrialReward {
    int32_t gems = 0;
    int32_t remnants = 0;
    int32_t silverCrateKeys = 0;
    int32_t goldCrateKeys = 0;

    bool operator==(const TrialReward&) const = default;
    static void DescribeFields(platform::Fields<TrialReward>& fields);
};

}  // namespace quorvex
