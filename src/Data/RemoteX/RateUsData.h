#pragma once

#include <cstdint>

namespace quorvex {

// The rate-us flow. Cooldowns are in hours.
struct RateUsData {
    bool isRateUsEnabledAndroid = false;
    bool isRateUsEnabledIOS = false;
    // 0 or less grants nothing.
    int32_t rateUsCoinRewardAllowance = 0;
    int32_t cooldownAfterMainPopupIsSkipped = 0;
    int32_t cooldownAfterPositiveRatingSkipped = 0;
    int32_t cooldownAfterNegativeRatingSkipped = 0;
};

}  // namespace quorvex
