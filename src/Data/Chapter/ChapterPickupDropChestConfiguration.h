#pragma once

#include <cstdint>

#include "platform/assets/DataAsset.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// Relative weights of what a map chest drops.
struct DropChances {
    float coinsWeight = 0;
    float coinChestWeight = 0;
    float coinPurseWeight = 0;
    float healthWeight = 0;
    float armorWeight = 0;
    float speedWeight = 0;
    float freezeWeight = 0;
    float invincibilityWeight = 0;
    float attackWeight = 0;

    static void DescribeFields(platform::Fields<DropChances>& fields);
};

class ChapterPickupDropChestConfiguration : public platform::DataAsset {
public:
    DropChances dropChances;
    // Kills since the last kill-triggered chest before the next one.
    int32_t enemiesToKill = 0;
    // Wall-clock seconds since the last time-triggered chest before the next one.
    float secondsToWait = 0;
    int32_t maximumChests = 0;
    float armorDurationSeconds = 0;
    float speedMultiplier = 0;
    float speedDurationSeconds = 0;
    // 0 or less means 15.
    float coinPickupMaxPercent = 0;
    float coinPurseMaxPercent = 0;
    float freezeDurationSeconds = 0;
    float invincibilityDurationSeconds = 0;
    float attackDurationSeconds = 0;
    float attackMultiplier = 0;

    static void DescribeFields(platform::Fields<ChapterPickupDropChestConfiguration>& fields);
};

}  // namespace quorvex
