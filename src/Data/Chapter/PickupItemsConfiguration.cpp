/*
 * Describes the pickup prefab references to the platform under stored names and registers the
 * asset type that holds them.
 */
#include "Data/Chapter/PickupItemsConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void PickupItemsConfiguration::DescribeFields(platform::Fields<PickupItemsConfiguration>& fields) {
    using C = PickupItemsConfiguration;
    // The compiler checks the member pointers but not the strings, so a mistyped name still
    // builds. Dropping an entry changes the asset's described shape, even for a prefab the game
    // does not read.
    fields.Add("pickupDropChestPrefab", &C::pickupDropChestPrefab)
        .Add("luckyChestPrefab", &C::luckyChestPrefab)
        .Add("bombPrefab", &C::bombPrefab)
        .Add("bombEffectPrefab", &C::bombEffectPrefab)
        .Add("coinPrefab", &C::coinPrefab)
        .Add("healthPrefab", &C::healthPrefab)
        .Add("magnetPrefab", &C::magnetPrefab)
        .Add("freezePrefab", &C::freezePrefab)
        .Add("invincibilityPrefab", &C::invincibilityPrefab)
        .Add("attackPrefab", &C::attackPrefab)
        .Add("freezeParticlePrefab", &C::freezeParticlePrefab);
}

PLATFORM_REGISTER_TYPE(PickupItemsConfiguration)

}  // namespace quorvex
