#pragma once

#include <cstdint>
#include <string>

#include "Data/PlayerRecords/PlayerState.h"

namespace golden {

// A profile that reaches every encoding the image has: texts empty, one byte, around the 15-byte
// small-string size, at the one- and two-byte length prefix limits and beyond 16 KiB, non-ASCII
// and ill-formed UTF-8, numbers at their extremes, bool arrays crossing a byte, heap-sized gear
// ids. The files under golden/ were written from it by the codec as it was before it was sped
// up; the codec must go on writing and reading them byte for byte.
inline quorvex::PlayerState Profile() {
    using quorvex::PlayerState;
    PlayerState s;
    s.userId = "0f3c9a1e-5d1a-4c3b-8e7f-00aa11bb22cc";
    s.creationTime = INT64_MIN;
    s.modifiedTime = INT64_MAX;
    s.enableMusic = true;
    s.coins = 1'234'567'890'123;
    s.gems = -7;
    s.energy = 42;
    s.experience = 1LL << 40;
    s.remnant = 3;
    s.gearDuplicates = 11;
    s.coinsInAllowance = -1;
    s.lastDailyBonusTime = 637'000'000'000'000'000;
    s.areaBrutTries = INT32_MIN;
    s.reservedFloat1 = -2.75f;
    s.reservedInt1 = INT32_MAX;
    s.reservedTime1 = 5;
    s.lifetimeCompleteMissions = 19;
    s.currentSelectedLanguage = "Fran\xC3\xA7" "ais";
    s.lifetimeCoins = 99;
    s.enableShake = true;
    s.remainingEnergyBuyOption = 2;
    s.remainingEnergyAdOption = 1;
    s.lastDayEnergyOptionReset = 366;
    s.rateUsNextCooldown = 1;
    s.rateUsWasGameRated = true;
    s.rateUsLastClosedTime = 8;
    s.starsFromPreviousRateFlow = 255;
    // Past 16 KiB, where the length prefix takes three bytes.
    for (int i = 0; s.sellXState.size() < 16'400; ++i) {
        s.sellXState += R"({"id":)" + std::to_string(i) + R"(,"state":"Started","name":"caf)" "\xC3\xA9" R"("},)";
    }
    s.lastEnergyRefillTimeSpan = 600'000'000;
    s.isWelcomeToQuorvexTutorialCompleted = true;
    s.isQuorvexMovementTutorialCompleted = true;
    s.currentLiveChapter = 12;
    s.playerWeaponType = -3;
    s.facebookId = std::string(127, 'f');
    s.googleId = std::string(128, 'g');
    s.currentChapterBestTimeInSeconds = 301;
    s.wasChapterMapSecondRewardClaimed = true;
    s.currentChapterAttempts = 4;
    s.totalChaptersAttempts = 40;
    const char* const rarities[] = {"common", "uncommon", "rare", "epic", "legendary", "mythical", ""};
    const char* const elements[] = {"fire", "ice", "electricity", "plant", "", "\xF0\x9F\x94\xA5", "acid"};
    for (int i = 0; i < 23; ++i) {
        s.gearData.push_back({i % 5 == 4 ? "gear-with-an-id-longer-than-the-small-string-" + std::to_string(i)
                                         : "g" + std::to_string(i),
                              "asset_" + std::to_string(i * 7), rarities[i % 7], i % 2 ? "Weapon" : "Chestwear",
                              elements[i % 7], i * 3 - 10, i % 3 == 0, i % 6});
    }
    s.equippedWeaponId = "g1";
    s.equippedHeadwearId = "none";
    s.equippedChestwearId = s.gearData[4].id;
    s.equippedEyewearId = "g22";
    s.playerLevel = 55;
    s.currentEvolveUnlockedSkill = 6;
    s.didAcceptTermsAndPrivacy = true;
    s.lifetimeNetTries = 17;
    s.playerLevelProgress = 999;
    s.currentSelectedChapter = 11;
    s.lastAdRewardDate = 638'000'000'000'000'000;
    s.adRewardCounter = UINT32_MAX;
    s.isAdsEnabled = true;

    s.reviveTokens = 2;
    s.silverCrateKeys = 8;
    s.goldenCrateAdsWatched = 1;
    s.lastCrateAdsResetTime = 12345;
    s.secretsCompleted = {0, -1, INT32_MAX, INT32_MIN, 7};
    s.isStoreScreenTutorialCompleted = true;
    s.dailyCaseSpecialSlotChargesUsed = 3;
    s.dailyCasesLastResetTime = -2;
    s.dailyCaseRewards = {"coins:100", "", "gems:\xC3\xA9", std::string(40, 'r')};
    s.dailyCaseOpenStates = {true, false, true, true, false, false, false, false, true};
    s.dailyCasesAquired = {false, true};
    s.savedDailyCaseRewards = {{"Gear", 1, "epic", "asset_3", "fire", "Weapon"},
                               {"Coins", 250, "", "", "", ""},
                               {"Gear", -1, "mythical", "asset_with_a_long_identifier", "\xE2\x9A\xA1", "Legwear"}};
    s.isCharacterEquipStepTwoTutorialCompleted = true;
    s.isMetaGoodLuckTutorialCompleted = true;

    s.rareGearDuplicates = 5;
    s.mythicalGearDuplicates = -5;
    s.dailyCaseShuffledIndices = {5, 4, 3, 2, 1, 0};

    s.gamecenterId = "G:1234567890";
    s.isRookieCalendarEventTutorialFinished = true;
    s.questTokens = 77;
    for (int i = 0; i < 188; ++i) {
        s.trialsCompletionStatus.push_back(static_cast<uint8_t>(i * 37));
        s.trialRewardsClaimed.push_back(static_cast<uint8_t>(255 - i));
    }

    for (int i = 0; i < 31; ++i) s.chapterHighscores.push_back(i * i * 1000 - 5);
    s.profilePictureId = 9;
    s.playerName = "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA 7";
    s.lastKnownPlaceLeaderboard = 1024;
    s.isLeaderboardTutorialCompleted = true;

    for (int i = 0; i < 25; ++i) {
        s.introducedEnemyIds.push_back(i == 3 ? "" : "enemy_" + std::to_string(i));
        s.introducedEnemyElementsMask.push_back((uint64_t{1} << (i * 2 + 13)) | static_cast<uint64_t>(i));
    }
    s.isSecondMatchTutorialCompleted = true;

    s.headGearDuplicates = 1;
    s.handGearDuplicates = 4;
    s.weaponGearDuplicates = 7;
    s.timeSincePatrolWasActivated = 1'700'000'000'000;
    s.timeSincePatrolRewardsClaimed = -1;
    return s;
}

// Text the writer stores as its raw bytes, which the reader turns into well-formed UTF-8.
inline quorvex::PlayerState IllFormedTextProfile() {
    auto s = Profile();
    s.userId = "\xFF";
    s.currentSelectedLanguage = "abcdefg\xC3";
    s.facebookId = std::string(100, 'a') + "\xED\xA0\x80" + std::string(20, 'b') + "\xF4\x90\x80\x80";
    s.googleId = "\xE2\x82\xE2\x82\xAC";
    s.sellXState = R"({"offer":)" "\xC0\xAF" "}";
    s.gearData[2].gearElementType = "fi\x80re";
    s.dailyCaseRewards[0] = "coins\xF0\x9F\x98";
    s.savedDailyCaseRewards[1].rarity = "12345678\xFE";
    s.introducedEnemyIds[7] = "enemy\xC2";
    s.playerName = "\xC3\xA9\xC3";
    return s;
}

// Masked text is written with random masks, so it is pinned on reading alone; the last text of
// reservedStrings3 is ill-formed.
inline quorvex::PlayerState MaskedTextProfile() {
    auto s = Profile();
    s.sellXState = R"({"offer":1})";
    s.reservedStrings1 = {"kept", ""};
    s.reservedStrings2 = {"\xE2\x82\xAC uro", std::string(300, 'x')};
    s.reservedStrings3 = {"3", "bad\xFF" "end"};
    s.reservedStrings4 = {"4", "44", "444"};
    return s;
}

}  // namespace golden
