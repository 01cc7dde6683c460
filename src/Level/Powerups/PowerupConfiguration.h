#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Powerups/PowerupData.h"
#include "Data/Powerups/PowerupId.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// An evolution becomes available with the third level of its active; the passive's card shows
// the active's icon as a requirement.
struct RuleData {
    PowerupId activePowerupId{};
    PowerupId passivePowerupId{};

    static void DescribeFields(platform::Fields<RuleData>& fields);
};

// The card frame for each slot.
struct PowerupSprites {
    platform::ObjectRef<platform::Sprite> leftSprite;
    platform::ObjectRef<platform::Sprite> middleSprite;
    platform::ObjectRef<platform::Sprite> rightSprite;

    static void DescribeFields(platform::Fields<PowerupSprites>& fields);
};

struct RevealTimelinesByPosition {
    platform::ObjectRef<platform::TimelineAsset> left;
    platform::ObjectRef<platform::TimelineAsset> middle;
    platform::ObjectRef<platform::TimelineAsset> right;

    static void DescribeFields(platform::Fields<RevealTimelinesByPosition>& fields);
};

// What a run offers, how it evolves and how its cards look.
class PowerupConfiguration : public platform::DataAsset {
public:
    // Card templates, chosen by PowerupType.
    platform::ObjectRef<platform::GameObject> regularActivePowerupPrefab;
    platform::ObjectRef<platform::GameObject> regularPassivePowerupPrefab;
    platform::ObjectRef<platform::GameObject> evolutionPrefab;
    platform::ObjectRef<platform::GameObject> packPrefab;
    // Its order is the inventory order of a run.
    platform::SerializableDictionary<PowerupId, PowerupData> powerupDefinitionsDict;
    // Keyed by the evolution.
    platform::SerializableDictionary<PowerupId, RuleData> powerupRulesDict;
    // One entry per run level 0 to 2 of the card's power-up.
    std::vector<PowerupSprites> activePowerupSpritesByLevel;
    std::vector<PowerupSprites> passivePowerupSpritesByLevel;
    // The lowest zero-based live chapter index that offers it; a power-up missing here is never offered.
    platform::SerializableDictionary<PowerupId, int32_t> powerupChapterRequirements;
    // By run level; the last entry serves the higher levels.
    std::vector<RevealTimelinesByPosition> activeRevealTimelinesByLevel;
    std::vector<RevealTimelinesByPosition> passiveRevealTimelinesByLevel;
    platform::ObjectRef<platform::TimelineAsset> evolutionRevealTimeline;
    platform::ObjectRef<platform::TimelineAsset> packRevealTimeline;

    static void DescribeFields(platform::Fields<PowerupConfiguration>& fields);
};

}  // namespace quorvex
