/*
 * Shows a gear rarity, given as an enum value or as text, by choosing one of six sprites for the
 * icon. The text overload goes through ParseRarity to the enum overload, so both share the lookup
 * in GetSpriteForRarity and the check that leaves the icon alone when no sprite is set.
 */
#include "Rewards/ResourcePresenter/GearDuplicateResourceView.h"

#include "platform/compat/Text.h"
#include "platform/scene/Fields.h"

namespace quorvex {

void GearDuplicateResourceView::SetRarityType(GearRarityType rarity) {
    auto sprite = GetSpriteForRarity(rarity);
    if (!sprite.IsNull()) SetIcon(sprite);
}

void GearDuplicateResourceView::SetRarityType(std::string_view rarityKey) { SetRarityType(ParseRarity(rarityKey)); }

platform::ObjectRef<platform::Sprite> GearDuplicateResourceView::GetSpriteForRarity(GearRarityType rarity) const {
    switch (rarity) {
        case GearRarityType::Uncommon: return _uncommonSprite;
        case GearRarityType::Rare: return _rareSprite;
        case GearRarityType::Epic: return _epicSprite;
        case GearRarityType::Legendary: return _legendarySprite;
        case GearRarityType::Mythical: return _mythicalSprite;
        default: return _commonSprite;
    }
}

GearRarityType GearDuplicateResourceView::ParseRarity(std::string_view rarityKey) {
    // Relies on the enum values running without gaps from Common to Mythical; a rarity placed
    // after Mythical would not be found and would read as Common.
    for (int32_t value = static_cast<int32_t>(GearRarityType::Common); value <= static_cast<int32_t>(GearRarityType::Mythical);
         ++value) {
        auto rarity = static_cast<GearRarityType>(value);
        if (platform::Text::EqualsIgnoreCase(ToString(rarity), rarityKey)) return rarity;
    }
    return GearRarityType::Common;
}

void GearDuplicateResourceView::DescribeFields(platform::Fields<GearDuplicateResourceView>& fields) {
    // A further rarity sprite needs a line here besides its case in GetSpriteForRarity.
    fields.Inherit<ResourceView>()
        .Add("_commonSprite", &GearDuplicateResourceView::_commonSprite)
        .Add("_uncommonSprite", &GearDuplicateResourceView::_uncommonSprite)
        .Add("_rareSprite", &GearDuplicateResourceView::_rareSprite)
        .Add("_epicSprite", &GearDuplicateResourceView::_epicSprite)
        .Add("_legendarySprite", &GearDuplicateResourceView::_legendarySprite)
        .Add("_mythicalSprite", &GearDuplicateResourceView::_mythicalSprite);
}

PLATFORM_REGISTER_TYPE(GearDuplicateResourceView)

}  // namespace quorvex
