/*
 * Registers the quest configuration asset and describes its fields: the daily and weekly pools,
 * each with an easy and a hard count, and the achievements, which have no counts. The entries of
 * all three lists are described by QuestDefinition's own DescribeFields.
 */
#include "Shared/Templates/QuestEventConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void QuestEventConfiguration::DescribeFields(platform::Fields<QuestEventConfiguration>& fields) {
    fields.Add("easyDailyQuestsCount", &QuestEventConfiguration::easyDailyQuestsCount)
        .Add("hardDailyQuestsCount", &QuestEventConfiguration::hardDailyQuestsCount)
        .Add("dailyQuests", &QuestEventConfiguration::dailyQuests)
        .Add("easyWeeklyQuestsCount", &QuestEventConfiguration::easyWeeklyQuestsCount)
        .Add("hardWeeklyQuestsCount", &QuestEventConfiguration::hardWeeklyQuestsCount)
        .Add("weeklyQuests", &QuestEventConfiguration::weeklyQuests)
        .Add("achievements", &QuestEventConfiguration::achievements);
}

PLATFORM_REGISTER_TYPE(QuestEventConfiguration)

}  // namespace quorvex
