#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// The global switches, crate and daily-shop texts. Reward and cost texts are resource strings.
struct GameGlobalData {
    bool isHapticFunctionEnabled = false;
    bool isCameraShakeFunctionEnabled = false;
    bool isLuckyChestWheelAutomaticSwipeOn = false;
    bool isPostProcessingEnabled = false;
    bool isDamageFlyTextEnabled = false;
    // Enemies take their base health and attack from the enemy base values instead of their level.
    bool shouldPullEconomyFromRemote = false;
    bool adsEnabledAndroid = false;
    bool adsEnablediOS = false;
    float noAdTimeoutSeconds = 0;
    bool isReviveFeatureEnabled = false;
    int32_t reviveTokensRequired = 0;
    int32_t silverCrateAdsPerDay = 0;
    int32_t goldenCrateAdsPerDay = 0;
    std::string silverCrateReward;
    std::string goldenCrateReward;
    // The first daily case has no cost.
    std::string caseOneReward;
    std::string caseTwoReward;
    std::string caseTwoCost;
    std::string caseThreeReward;
    std::string caseThreeCost;
    std::string caseFourReward;
    std::string caseFourCost;
    std::string caseFiveReward;
    std::string caseFiveCost;
    std::string caseSixReward;
    std::string caseSixCost;
};

}  // namespace quorvex
