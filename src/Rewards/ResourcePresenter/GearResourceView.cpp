/*
 * Fills a reward view for one piece of gear: a frame by rarity, a badge by element and the gear's
 * picture, each through its own method. PresentGear waits for a picture that is still loading and
 * then hands it to SetRewardGear. A missing badge or image component is passed over.
 */
#include "Rewards/ResourcePresenter/GearResourceView.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/scene/Fields.h"

namespace quorvex {

void GearResourceView::SetSpriteType(GearRarityType rarityType) {
    // Without a configuration the frame stays a null reference, and SetIcon still receives it. A
    // value outside the six rarities throws before the icon is touched.
    const GearSpritesConfiguration* sprites = _gearSpritesConfiguration.Get();
    platform::ObjectRef<platform::Sprite> frame;
    switch (rarityType) {
        case GearRarityType::Common: frame = sprites ? sprites->commonSprite : frame; break;
        case GearRarityType::Uncommon: frame = sprites ? sprites->uncommonSprite : frame; break;
        case GearRarityType::Rare: frame = sprites ? sprites->rareSprite : frame; break;
        case GearRarityType::Epic: frame = sprites ? sprites->epicSprite : frame; break;
        case GearRarityType::Legendary: frame = sprites ? sprites->legendarySprite : frame; break;
        case GearRarityType::Mythical: frame = sprites ? sprites->mythicalSprite : frame; break;
        default: throw platform::ArgumentOutOfRangeException("rarityType");
    }
    SetIcon(frame);
}

void GearResourceView::SetElementTypeImage(bool isWeapon, ElementType elementType) {
    auto* badge = _elementType.Get();
    if (!badge) return;
    if (isWeapon) {
        badge->gameObject()->SetActive(false);
        return;
    }
    // Needed when the same view showed a weapon before, which switched the badge off.
    badge->gameObject()->SetActive(true);
    // These indexes fix the order of _elementSprites: electricity 1, acid 2, fire 3, and any other
    // element 0.
    size_t index = 0;
    switch (elementType) {
        case ElementType::Electricity: index = 1; break;
        case ElementType::Acid: index = 2; break;
        case ElementType::Fire: index = 3; break;
        default: index = 0; break;
    }
    // If the list is too short, the badge keeps the sprite it had.
    if (index < _elementSprites.size()) badge->sprite = _elementSprites[index];
}

void GearResourceView::SetRewardGear(platform::ObjectRef<platform::Sprite> sprite) {
    if (auto* image = _image.Get()) image->sprite = std::move(sprite);
}

platform::Task<> GearResourceView::PresentGear(platform::Task<platform::ObjectRef<platform::Sprite>> sprite) {
    // Holds the view across the wait. It may still be destroyed meanwhile, so IsDestroyed is asked
    // before the picture is set.
    auto self = KeepAlive<GearResourceView>();
    auto picture = co_await sprite;
    if (!IsDestroyed()) SetRewardGear(picture);
}

void GearResourceView::DescribeFields(platform::Fields<GearResourceView>& fields) {
    fields.Inherit<ResourceView>()
        .Add("_image", &GearResourceView::_image)
        .Add("_elementType", &GearResourceView::_elementType)
        .Add("_elementSprites", &GearResourceView::_elementSprites)
        .Add("_gearSpritesConfiguration", &GearResourceView::_gearSpritesConfiguration);
}

PLATFORM_REGISTER_TYPE(GearResourceView)

}  // namespace quorvex
