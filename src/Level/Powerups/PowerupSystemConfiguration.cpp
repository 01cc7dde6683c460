/*
 * Holds the active and passive power-up settings by level, looks up passive bonuses and validates
 * those of Critical.
 */
#include "Level/Powerups/PowerupSystemConfiguration.h"

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/scene/Fields.h"

namespace quorvex {

void PowerupEntry::DescribeFields(platform::Fields<PowerupEntry>& fields) {
    fields.Add("powerupPrefabsDict", &PowerupEntry::powerupPrefabsDict);
}

void PassivePowerupEntry::DescribeFields(platform::Fields<PassivePowerupEntry>& fields) {
    fields.Add("passivePrefabsDict", &PassivePowerupEntry::passivePrefabsDict);
}

// An unknown id and a level without an entry both give 0, so a caller cannot tell them from a
// configured bonus of 0.
float PowerupSystemConfiguration::GetPassiveBonus(PowerupId powerupId, PowerupLevel level) const {
    if (!passivePowerupsDict.ContainsKey(powerupId)) return 0;
    float bonus = 0;
    return passivePowerupsDict.At(powerupId).passivePrefabsDict.TryGetValue(level, bonus) ? bonus : 0;
}

void PowerupSystemConfiguration::CheckCriticalBonuses() const {
    // A configuration without Critical passes, as there is nothing to check.
    if (!passivePowerupsDict.ContainsKey(PowerupId::Critical)) return;
    const auto& bonuses = passivePowerupsDict.At(PowerupId::Critical).passivePrefabsDict;
    for (size_t i = 0; i < bonuses.Count(); ++i) {
        const float bonus = bonuses.Values()[i];
        // Negating the whole range test also rejects NaN, for which both comparisons are false.
        // The bounds 0 and 1 pass, while 5 % written as 5 instead of 0.05 fails.
        if (!(bonus >= 0 && bonus <= 1)) {
            throw platform::InvalidDataException(platform::Format(
                "The Critical passive bonus of {0} is {1}; it must be a fraction from 0 to 1 (0.05 for 5 %).",
                ToString(bonuses.Keys()[i]), bonus));
        }
    }
}

void PowerupSystemConfiguration::DescribeFields(platform::Fields<PowerupSystemConfiguration>& fields) {
    fields.Add("powerupsDict", &PowerupSystemConfiguration::powerupsDict)
        .Add("passivePowerupsDict", &PowerupSystemConfiguration::passivePowerupsDict);
}

PLATFORM_REGISTER_TYPE(PowerupSystemConfiguration)

}  // namespace quorvex
