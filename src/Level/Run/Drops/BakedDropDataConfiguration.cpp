/*
 * Maps a drop kind to the template that new drops of that kind are copied from. PlayerDropSystem
 * asks GetTemplate for the kind it is about to create and instantiates what the reference holds.
 * DescribeFields lists the same slots by name for the platform, so a new kind needs a member, a
 * case and an entry there.
 */
#include "Level/Run/Drops/BakedDropDataConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

// An unfilled slot and an unlisted kind look alike to the caller: both give a reference whose Get
// is null, which CreateDrop turns into an exception. The switch has no default, so compilers that
// check enum switches can point out a kind without a case.
const platform::ObjectRef<BakedDropComponent>& BakedDropDataConfiguration::GetTemplate(BakedDropType type) const {
    switch (type) {
        case BakedDropType::SmallGlomite: return smallGlomiteDropComponent;
        case BakedDropType::MediumGlomite: return mediumGlomiteDropComponent;
        case BakedDropType::LargeGlomite: return largeGlomiteDropComponent;
        case BakedDropType::ExtraLargeGlomite: return extraLargeGlomiteDropComponent;
        case BakedDropType::Armor: return armorDropComponent;
        case BakedDropType::Speed: return speedDropComponent;
        case BakedDropType::Coins: return coinsDropComponent;
        case BakedDropType::CoinChest: return coinChestDropComponent;
        case BakedDropType::CoinPurse: return coinPurseDropComponent;
        case BakedDropType::Health: return healthDropComponent;
        case BakedDropType::LuckyChest: return luckyChestDropComponent;
        case BakedDropType::PickupChest: return pickupChestDropComponent;
        case BakedDropType::Freeze: return freezeDropComponent;
        case BakedDropType::Invincibility: return invincibilityDropComponent;
        case BakedDropType::Attack: return attackDropComponent;
    }
    // Static because the function returns a reference; an ordinary local would be gone by the time
    // the caller read it.
    static const platform::ObjectRef<BakedDropComponent> none;
    return none;
}

// Each string is written out separately from its member, so renaming a member leaves the described
// name unchanged until the string is edited too.
void BakedDropDataConfiguration::DescribeFields(platform::Fields<BakedDropDataConfiguration>& fields) {
    fields.Add("baseDropComponent", &BakedDropDataConfiguration::baseDropComponent)
        .Add("smallGlomiteDropComponent", &BakedDropDataConfiguration::smallGlomiteDropComponent)
        .Add("mediumGlomiteDropComponent", &BakedDropDataConfiguration::mediumGlomiteDropComponent)
        .Add("largeGlomiteDropComponent", &BakedDropDataConfiguration::largeGlomiteDropComponent)
        .Add("extraLargeGlomiteDropComponent", &BakedDropDataConfiguration::extraLargeGlomiteDropComponent)
        .Add("armorDropComponent", &BakedDropDataConfiguration::armorDropComponent)
        .Add("speedDropComponent", &BakedDropDataConfiguration::speedDropComponent)
        .Add("coinsDropComponent", &BakedDropDataConfiguration::coinsDropComponent)
        .Add("coinChestDropComponent", &BakedDropDataConfiguration::coinChestDropComponent)
        .Add("coinPurseDropComponent", &BakedDropDataConfiguration::coinPurseDropComponent)
        .Add("healthDropComponent", &BakedDropDataConfiguration::healthDropComponent)
        .Add("pickupChestDropComponent", &BakedDropDataConfiguration::pickupChestDropComponent)
        .Add("luckyChestDropComponent", &BakedDropDataConfiguration::luckyChestDropComponent)
        .Add("freezeDropComponent", &BakedDropDataConfiguration::freezeDropComponent)
        .Add("invincibilityDropComponent", &BakedDropDataConfiguration::invincibilityDropComponent)
        .Add("attackDropComponent", &BakedDropDataConfiguration::attackDropComponent);
}

PLATFORM_REGISTER_TYPE(BakedDropDataConfiguration)

}  // namespace quorvex
