#pragma once

#include <string_view>

#include "Data/Gear/GearRarityType.h"
#include "Rewards/ResourcePresenter/ResourceView.h"

namespace quorvex {

// A reward view of gear duplicates, its icon coloured by the duplicates' rarity.
class GearDuplicateResourceView : public ResourceView {
public:
    GearDuplicateResourceView() = default;
    GearDuplicateResourceView(const GearDuplicateResourceView& other) = default;

    // Without a sprite for the rarity the icon stays as it is.
    void SetRarityType(GearRarityType rarity);
    // The key is read as a rarity ignoring case; a key that names none reads as Common.
    void SetRarityType(std::string_view rarityKey);
    // Anything outside Uncommon to Mythical picks the common sprite.
    platform::ObjectRef<platform::Sprite> GetSpriteForRarity(GearRarityType rarity) const;

    static GearRarityType ParseRarity(std::string_view rarityKey);

    platform::ObjectRef<platform::Sprite> _commonSprite;
    platform::ObjectRef<platform::Sprite> _uncommonSprite;
    platform::ObjectRef<platform::Sprite> _rareSprite;
    platform::ObjectRef<platform::Sprite> _epicSprite;
    platform::ObjectRef<platform::Sprite> _legendarySprite;
    platform::ObjectRef<platform::Sprite> _mythicalSprite;

    static void DescribeFields(platform::Fields<GearDuplicateResourceView>& fields);
};

}  // namespace quorvex
