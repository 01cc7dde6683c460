/*
 * Computes the target value of an achievement tier and the number of tiers from a start, a step
 * and a final target.
 */
#include "Shared/Templates/AchievementProgression.h"

#include <algorithm>
#include <cmath>

#include "platform/compat/Math.h"
#include "platform/scene/Fields.h"

namespace quorvex {

void AchievementProgression::DescribeFields(platform::Fields<AchievementProgression>& fields) {
    fields.Add("startValue", &AchievementProgression::startValue)
        .Add("incrementValue", &AchievementProgression::incrementValue)
        .Add("targetValue", &AchievementProgression::targetValue);
}

int32_t AchievementProgression::GetValueForLevel(int32_t level) const {
    // Levels count from zero: with 10, 10 and 100, level 0 gives 10 and level 9 gives 100. The
    // 64-bit sum cannot overflow before the clamp.
    const int64_t value = static_cast<int64_t>(startValue) + static_cast<int64_t>(level) * incrementValue;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, targetValue));
}

int32_t AchievementProgression::GetTotalTiers() const {
    if (startValue >= targetValue || incrementValue <= 0) return 1;
    // A partial last step counts as a tier: from 10 to 95 by 10 is 8.5 steps, so 9 + 1 = 10.
    const float steps = static_cast<float>(static_cast<int64_t>(targetValue) - startValue) / static_cast<float>(incrementValue);
    return platform::Math::TruncateTo<int32_t>(static_cast<double>(std::ceil(steps)) + 1.0);
}

}  // namespace quorvex
