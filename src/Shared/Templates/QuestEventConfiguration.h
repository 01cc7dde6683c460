#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/DataAsset.h"

#include "Shared/Templates/QuestDefinition.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The quest pools and how many quests of each difficulty a period offers.
class QuestEventConfiguration : public platform::DataAsset {
public:
    static void DescribeFields(platform::Fields<QuestEventConfiguration>& fields);

    int32_t easyDailyQuestsCount = 0;
    int32_t hardDailyQuestsCount = 0;
    std::vector<QuestDefinition> dailyQuests;
    int32_t easyWeeklyQuestsCount = 0;
    int32_t hardWeeklyQuestsCount = 0;
    std::vector<QuestDefinition> weeklyQuests;
    std::vector<QuestDefinition> achievements;
};

}  // namespace quorvex
