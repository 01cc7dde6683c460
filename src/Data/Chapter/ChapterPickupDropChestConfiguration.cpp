/*
 * Exposes the settings of a chapter's map chests to the field system: when chests appear, what
 * they drop, and how strong and how long the pickup effects are. The drop weights form a nested
 * record that describes its own fields, and the asset adds that record as a single field.
 */
#include "Data/Chapter/ChapterPickupDropChestConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

// The weights are relative and need not add up to 1 or 100: a weight of 3 is three times as likely
// as a weight of 1.
void DropChances::DescribeFields(platform::Fields<DropChances>& fields) {
    fields.Add("coinsWeight", &DropChances::coinsWeight)
        .Add("coinChestWeight", &DropChances::coinChestWeight)
        .Add("coinPurseWeight", &DropChances::coinPurseWeight)
        .Add("healthWeight", &DropChances::healthWeight)
        .Add("armorWeight", &DropChances::armorWeight)
        .Add("speedWeight", &DropChances::speedWeight)
        .Add("freezeWeight", &DropChances::freezeWeight)
        .Add("invincibilityWeight", &DropChances::invincibilityWeight)
        .Add("attackWeight", &DropChances::attackWeight);
}

void ChapterPickupDropChestConfiguration::DescribeFields(platform::Fields<ChapterPickupDropChestConfiguration>& fields) {
    using C = ChapterPickupDropChestConfiguration;
    // A new member must be added to this chain too, since it names each field one by one.
    fields.Add("dropChances", &C::dropChances)
        .Add("enemiesToKill", &C::enemiesToKill)
        .Add("secondsToWait", &C::secondsToWait)
        .Add("maximumChests", &C::maximumChests)
        .Add("armorDurationSeconds", &C::armorDurationSeconds)
        .Add("speedMultiplier", &C::speedMultiplier)
        .Add("speedDurationSeconds", &C::speedDurationSeconds)
        .Add("coinPickupMaxPercent", &C::coinPickupMaxPercent)
        .Add("coinPurseMaxPercent", &C::coinPurseMaxPercent)
        .Add("freezeDurationSeconds", &C::freezeDurationSeconds)
        .Add("invincibilityDurationSeconds", &C::invincibilityDurationSeconds)
        .Add("attackDurationSeconds", &C::attackDurationSeconds)
        .Add("attackMultiplier", &C::attackMultiplier);
}

PLATFORM_REGISTER_TYPE(ChapterPickupDropChestConfiguration)

}  // namespace quorvex
