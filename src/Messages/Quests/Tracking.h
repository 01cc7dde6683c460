/*
 * Carries quest progress from many systems through one message type, told apart by an event type
 * and sized by two numbers.
 */
#pragma once

#include <cstdint>

namespace quorvex {

// Published by every system that counts towards a quest; read by quest tracking.

struct QuestTrackingMessage {
    // The values are written out, so adding a name in the middle does not shift the others; 28 is
    // the next unused number.
    enum class QuestEventType : int32_t {
        CoinsEarned = 0,
        GemsEarned = 1,
        CrateOpened = 2,
        WeaponUpgraded = 3,
        SurvivalTime = 4,
        ChapterWon = 5,
        GamePlayed = 6,
        WeaponEvolution = 7,
        PowerupEvolution = 8,
        PowerupUpgraded = 9,
        HealthRestored = 10,
        EnemyKilled = 11,
        BossKilled = 12,
        LevelUp = 13,
        LuckyChestOpened = 14,
        DailyLogin = 15,
        ExcellentEquipmentObtained = 16,
        LegendaryEquipmentObtained = 17,
        ChapterCleared = 18,
        EquipmentObtained = 19,
        PurchaseMade = 20,
        SmallEvolutionUnlocked = 21,
        EnergyPurchased = 22,
        GemsSpent = 23,
        DailyShopItemPurchased = 24,
        PickupCollected = 25,
        GearUpgraded = 26,
        EquipmentMerged = 27,
    };

    // The default is zero, which is CoinsEarned, so a sender that leaves this unset reports earned
    // coins.
    QuestEventType eventType{};
    int64_t amount = 0;
    int32_t intValue = 0;
};

}  // namespace quorvex
