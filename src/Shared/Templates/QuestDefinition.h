#pragma once

#include <cstdint>
#include <string>

#include "Data/MainScreenTo.h"
#include "Shared/Templates/AchievementProgression.h"
#include "Shared/Templates/QuestDifficulty.h"
#include "Shared/Templates/QuestType.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct QuestDefinition {
    std::string id;
    std::string titleLocXKey;
    QuestType questType = QuestType::Daily;
    QuestDifficulty questDifficulty = QuestDifficulty::Easy;
    int32_t pointsNeeded = 0;
    // A resource string.
    std::string rewardResourceString;
    // The hub page the quest sends the player to.
    MainScreenTo toScreen = MainScreenTo::ToStore;
    AchievementProgression achievementProgression;

    static void DescribeFields(platform::Fields<QuestDefinition>& fields);
};

}  // namespace quorvex
