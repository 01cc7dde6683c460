/*
 * Lists the fields of the power-up configuration asset and of its nested value types by name for
 * the platform's field system. PowerupConfiguration holds RuleData, PowerupSprites and
 * RevealTimelinesByPosition in its dictionaries and lists, and each of these describes its own
 * fields. A member added to one of these types has to be added to its DescribeFields as well, or
 * the field system is not told of it.
 */
#include "Level/Powerups/PowerupConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void RuleData::DescribeFields(platform::Fields<RuleData>& fields) {
    // The evolution itself is no field here, since it is the key under which powerupRulesDict
    // stores the rule.
    fields.Add("activePowerupId", &RuleData::activePowerupId).Add("passivePowerupId", &RuleData::passivePowerupId);
}

void PowerupSprites::DescribeFields(platform::Fields<PowerupSprites>& fields) {
    fields.Add("leftSprite", &PowerupSprites::leftSprite)
        .Add("middleSprite", &PowerupSprites::middleSprite)
        .Add("rightSprite", &PowerupSprites::rightSprite);
}

void RevealTimelinesByPosition::DescribeFields(platform::Fields<RevealTimelinesByPosition>& fields) {
    fields.Add("left", &RevealTimelinesByPosition::left)
        .Add("middle", &RevealTimelinesByPosition::middle)
        .Add("right", &RevealTimelinesByPosition::right);
}

void PowerupConfiguration::DescribeFields(platform::Fields<PowerupConfiguration>& fields) {
    // Active and passive cards have lists of timelines by level, while evolution and pack cards
    // have a single timeline each and so register a plain reference.
    fields.Add("regularActivePowerupPrefab", &PowerupConfiguration::regularActivePowerupPrefab)
        .Add("regularPassivePowerupPrefab", &PowerupConfiguration::regularPassivePowerupPrefab)
        .Add("evolutionPrefab", &PowerupConfiguration::evolutionPrefab)
        .Add("packPrefab", &PowerupConfiguration::packPrefab)
        .Add("powerupDefinitionsDict", &PowerupConfiguration::powerupDefinitionsDict)
        .Add("powerupRulesDict", &PowerupConfiguration::powerupRulesDict)
        .Add("activePowerupSpritesByLevel", &PowerupConfiguration::activePowerupSpritesByLevel)
        .Add("passivePowerupSpritesByLevel", &PowerupConfiguration::passivePowerupSpritesByLevel)
        .Add("powerupChapterRequirements", &PowerupConfiguration::powerupChapterRequirements)
        .Add("activeRevealTimelinesByLevel", &PowerupConfiguration::activeRevealTimelinesByLevel)
        .Add("passiveRevealTimelinesByLevel", &PowerupConfiguration::passiveRevealTimelinesByLevel)
        .Add("evolutionRevealTimeline", &PowerupConfiguration::evolutionRevealTimeline)
        .Add("packRevealTimeline", &PowerupConfiguration::packRevealTimeline);
}

PLATFORM_REGISTER_TYPE(PowerupConfiguration)

}  // namespace quorvex
