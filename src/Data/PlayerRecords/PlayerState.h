#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "Data/PlayerRecords/SavedDailyCaseRewardData.h"

namespace quorvex {

// The whole saved player profile, a plain value: copies carry their own strings and arrays.
// Times are milliseconds since the Unix epoch unless a comment says ticks (100 ns since
// 0001-01-01). Fields marked "carried" are read and written back but changed by nothing.
struct PlayerState {
    std::string userId;
    int64_t creationTime = 0;
    int64_t modifiedTime = 0;
    int64_t coins = 0;
    int64_t gems = 0;
    int64_t energy = 0;
    int64_t experience = 0;
    int64_t remnant = 0;
    // Duplicates of the common rarity.
    int64_t gearDuplicates = 0;
    int64_t coinsInAllowance = 0;
    int32_t lifetimeCompleteMissions = 0;  // carried
    int64_t lastDailyBonusTime = 0;        // carried
    bool enableMusic = false;
    bool enableSfx = false;
    float reservedFloat1 = 0;      // carried
    int32_t reservedInt1 = 0;      // carried
    int64_t reservedTime1 = 0;     // carried
    int32_t areaBrutTries = 0;     // carried
    std::string currentSelectedLanguage;
    bool enableHaptics = false;
    bool enableShake = false;
    int32_t remainingEnergyBuyOption = 0;
    int32_t remainingEnergyAdOption = 0;
    // Year × 1000 + day of the year of the last reset of the two counters above; a profile written
    // before the year was kept holds the day alone (1-366).
    int32_t lastDayEnergyOptionReset = 0;
    int64_t lifetimeCoins = 0;
    int64_t lifetimeGems = 0;
    int64_t rateUsNextCooldown = 0;  // ticks
    bool rateUsWasGameRated = false;
    int64_t rateUsLastOpenTime = 0;    // ticks
    int64_t rateUsLastClosedTime = 0;  // ticks
    uint8_t starsFromPreviousRateFlow = 0;
    // The live-operations state, stored and fetched whole by that subsystem.
    std::string sellXState;
    int64_t lastEnergyRefillTimeSpan = 0;
    std::vector<std::string> reservedStrings1;  // carried, saved masked
    std::vector<std::string> reservedStrings2;  // carried, saved masked
    std::vector<std::string> reservedStrings3;  // carried, saved masked
    std::vector<std::string> reservedStrings4;  // carried, saved masked
    bool isTutorialFeatureEnabled = false;
    bool isWelcomeToQuorvexTutorialCompleted = false;
    bool isWelcomeToMetaTutorialCompleted = false;
    bool isQuorvexMovementTutorialCompleted = false;
    // Zero-based index of the furthest chapter reached.
    int32_t currentLiveChapter = 0;
    int32_t playerWeaponType = 0;  // carried
    std::string facebookId;
    std::string googleId;
    int32_t currentChapterBestTimeInSeconds = 0;
    bool wasChapterMapFirstRewardClaimed = false;
    bool wasChapterMapSecondRewardClaimed = false;
    bool wasChapterMapThirdRewardClaimed = false;
    int32_t currentChapterAttempts = 0;
    int32_t totalChaptersAttempts = 0;
    std::vector<PlayerStateGearData> gearData;
    // The equipped slots hold a gear id, "none" when empty.
    std::string equippedWeaponId;
    std::string equippedHeadwearId;
    std::string equippedChestwearId;
    std::string equippedLegwearId;
    std::string equippedHandwearId;
    std::string equippedFootwearId;
    std::string equippedEyewearId;
    int32_t playerLevel = 0;
    int32_t currentEvolveUnlockedSkill = 0;
    int32_t currentEvolveUnlockedBigSkill = 0;
    bool didAcceptTermsAndPrivacy = false;
    bool didSeeIntroCutscene = false;
    // Attempts on chapters other than the live one.
    int32_t lifetimeNetTries = 0;
    int32_t lastReportedChapterCounter = 0;
    int32_t playerLevelProgress = 0;
    int32_t currentSelectedChapter = 0;
    bool isLastChapterCompleted = false;
    int64_t lastAdRewardDate = 0;  // ticks
    uint32_t adRewardCounter = 0;
    bool isAdsEnabled = false;  // carried
    int32_t reviveTokens = 0;
    int32_t reviveTimesAllowed = 0;
    std::vector<int32_t> secretsCompleted;
    int32_t silverCrateKeys = 0;
    int32_t goldCrateKeys = 0;
    int32_t silverCrateAdsWatched = 0;
    int32_t goldenCrateAdsWatched = 0;
    int64_t lastCrateAdsResetTime = 0;
    int32_t goldenCrateOpenCount = 0;
    bool isEvolveComponentTapTutorialCompleted = false;
    bool isEvolveBuyButtonTapTutorialCompleted = false;
    bool isStoreScreenTutorialCompleted = false;
    bool isBuySilverCrateTutorialCompleted = false;
    bool isCharacterScreenTutorialCompleted = false;
    int32_t dailyCaseSpecialSlotChargesUsed = 0;
    int64_t dailyCaseSpecialSlotTimerStart = 0;  // ticks, 0 when reset
    int64_t dailyCasesLastResetTime = 0;
    std::vector<std::string> dailyCaseRewards;
    std::vector<bool> dailyCaseOpenStates;
    std::vector<bool> dailyCasesAquired;
    std::vector<SavedDailyCaseRewardData> savedDailyCaseRewards;
    std::vector<int32_t> dailyCaseShuffledIndices;
    bool isCharacterEquipStepOneTutorialCompleted = false;
    bool isCharacterEquipStepTwoTutorialCompleted = false;
    bool isCharacterEquipStepThreeTutorialCompleted = false;
    bool isCharacterToMetaTutorialCompleted = false;
    bool isMetaGoodLuckTutorialCompleted = false;
    int32_t uncommonGearDuplicates = 0;
    int32_t rareGearDuplicates = 0;
    int32_t epicGearDuplicates = 0;
    int32_t legendaryGearDuplicates = 0;
    int32_t mythicalGearDuplicates = 0;
    std::string gamecenterId;
    std::string appleId;
    bool hasPlayerChosenFileToSave = false;
    bool isRookieCalendarEventTutorialFinished = false;
    int64_t questTokens = 0;
    // Bit sets indexed by trial x 3 + difficulty, least significant bit first in each byte.
    std::vector<uint8_t> trialsCompletionStatus;
    std::vector<uint8_t> trialRewardsClaimed;
    std::vector<int32_t> chapterHighscores;
    int32_t profilePictureId = 0;
    int32_t profileFrameId = 0;
    std::string playerName;
    int32_t lastKnownPlaceLeaderboard = 0;
    int32_t lastWeekRewardChecked = 0;
    bool isLeaderboardTutorialCompleted = false;
    std::vector<std::string> introducedEnemyIds;
    // Parallel to introducedEnemyIds: one bit per element type already introduced.
    std::vector<uint64_t> introducedEnemyElementsMask;
    bool isFirstMatchTutorialCompleted = false;
    bool isSecondMatchTutorialCompleted = false;
    bool isThirdMatchTutorialCompleted = false;
    int32_t headGearDuplicates = 0;
    int32_t eyeGearDuplicates = 0;
    int32_t chestGearDuplicates = 0;
    int32_t handGearDuplicates = 0;
    int32_t legGearDuplicates = 0;
    int32_t footGearDuplicates = 0;
    int32_t weaponGearDuplicates = 0;
    int64_t timeSincePatrolWasActivated = 0;
    int64_t timeSincePatrolRewardsClaimed = 0;

    bool operator==(const PlayerState&) const = default;
};

}  // namespace quorvex
