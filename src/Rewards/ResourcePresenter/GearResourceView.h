#pragma once

#include <vector>

#include "platform/tasks/Task.h"

#include "Data/Gear/ElementType.h"
#include "Data/Gear/GearRarityType.h"
#include "Rewards/ResourcePresenter/ResourceView.h"
#include "Shared/Templates/GearSpritesConfiguration.h"

namespace quorvex {

// A reward view of one gear: its picture, the frame of its rarity and the badge of its element.
class GearResourceView : public ResourceView {
public:
    GearResourceView() = default;
    GearResourceView(const GearResourceView& other) = default;

    // Throws ArgumentOutOfRangeException for a value outside the rarities.
    void SetSpriteType(GearRarityType rarityType);
    // Weapons carry no element badge.
    void SetElementTypeImage(bool isWeapon, ElementType elementType);
    void SetRewardGear(platform::ObjectRef<platform::Sprite> sprite);
    platform::Task<> PresentGear(platform::Task<platform::ObjectRef<platform::Sprite>> sprite);

    platform::ObjectRef<platform::Image> _image;
    platform::ObjectRef<platform::Image> _elementType;
    // Plant, electricity, acid and fire, in that order.
    std::vector<platform::ObjectRef<platform::Sprite>> _elementSprites;
    platform::ObjectRef<GearSpritesConfiguration> _gearSpritesConfiguration;

    static void DescribeFields(platform::Fields<GearResourceView>& fields);
};

}  // namespace quorvex
