/*
 * Describes every member of a quest under the member's own name. The quest type is not registered
 * here, since it is a plain record that serves as the element of the quest lists in
 * QuestEventConfiguration.
 */
#include "Shared/Templates/QuestDefinition.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void QuestDefinition::DescribeFields(platform::Fields<QuestDefinition>& fields) {
    fields.Add("id", &QuestDefinition::id)
        .Add("titleLocXKey", &QuestDefinition::titleLocXKey)
        .Add("questType", &QuestDefinition::questType)
        .Add("questDifficulty", &QuestDefinition::questDifficulty)
        .Add("pointsNeeded", &QuestDefinition::pointsNeeded)
        .Add("rewardResourceString", &QuestDefinition::rewardResourceString)
        .Add("toScreen", &QuestDefinition::toScreen)
        .Add("achievementProgression", &QuestDefinition::achievementProgression);
}

}  // namespace quorvex
