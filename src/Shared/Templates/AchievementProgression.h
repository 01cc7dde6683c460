#pragma once

#include <cstdint>

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The targets of an achievement's tiers: start, start + increment, ... up to the target.
struct AchievementProgression {
    int32_t startValue = 10;
    int32_t incrementValue = 10;
    int32_t targetValue = 100;

    static void DescribeFields(platform::Fields<AchievementProgression>& fields);

    int32_t GetValueForLevel(int32_t level) const;
    int32_t GetTotalTiers() const;
};

}  // namespace quorvex
