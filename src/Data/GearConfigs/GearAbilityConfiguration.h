#pragma once

#include <string>

#include "Data/Gear/GearAbilitiesOption.h"
#include "Data/Gear/GearRarities.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The extra abilities each rarity of a gear model unlocks, and how the gear screen writes them.
class GearAbilityConfiguration : public platform::DataAsset {
public:
    // Inline prefixes before an ability line: the locked one while the gear is below that rarity.
    std::string lockedUncommon;
    std::string unlockedUncommon;
    std::string lockedRare;
    std::string unlockedRare;
    std::string lockedEpic;
    std::string unlockedEpic;
    std::string lockedLegendary;
    std::string unlockedLegendary;
    std::string lockedMythical;
    std::string unlockedMythical;
    // Keyed by gear asset id.
    platform::SerializableDictionary<std::string, GearRarities> gearAbilities;
    // The localisation key of each option's description, a format whose {0} is the value. In
    // content the keys are the option numbers.
    platform::SerializableDictionary<GearAbilitiesOption, std::string> locXConfigurations;

    static void DescribeFields(platform::Fields<GearAbilityConfiguration>& fields);
};

}  // namespace quorvex
