#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"

#include "Data/Powerups/PowerupId.h"
#include "Data/Powerups/PowerupLevel.h"
#include "Data/Powerups/PowerupLevelData.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct PassivePowerupEntry {
    // The bonus by level, in percent; the Critical passive holds a fraction of one hit chance
    // (0.05 for 5 %), because the critical chance is compared with a draw in [0, 1].
    platform::SerializableDictionary<PowerupLevel, float> passivePrefabsDict;

    static void DescribeFields(platform::Fields<PassivePowerupEntry>& fields);
};

// What the effect of an active or an evolution is made of at each of its levels.
struct PowerupEntry {
    platform::SerializableDictionary<PowerupLevel, PowerupLevelData> powerupPrefabsDict;

    static void DescribeFields(platform::Fields<PowerupEntry>& fields);
};

class PowerupSystemConfiguration : public platform::DataAsset {
public:
    // Only power-ups with an effect object have an entry.
    platform::SerializableDictionary<PowerupId, PowerupEntry> powerupsDict;
    platform::SerializableDictionary<PowerupId, PassivePowerupEntry> passivePowerupsDict;

    // The bonus of a passive at a level; 0 when either is not configured.
    float GetPassiveBonus(PowerupId powerupId, PowerupLevel level) const;
    // Fails with InvalidDataException when a Critical bonus is not a fraction from 0 to 1, which
    // would make every hit critical.
    void CheckCriticalBonuses() const;

    static void DescribeFields(platform::Fields<PowerupSystemConfiguration>& fields);
};

}  // namespace quorvex
