/*
 * Holds separate sprite references as public members, which DescribeFields lists for the platform;
 * there is no lookup by rarity or element here, so a caller picks the member itself.
 */
#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
// A declaration is enough here because Fields appears only as a reference parameter; the
// definition of DescribeFields needs the full header.
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// One sprite per gear rarity and per element.
class GearSpritesConfiguration : public platform::DataAsset {
public:
    static void DescribeFields(platform::Fields<GearSpritesConfiguration>& fields);

    platform::ObjectRef<platform::Sprite> commonSprite;
    platform::ObjectRef<platform::Sprite> uncommonSprite;
    platform::ObjectRef<platform::Sprite> rareSprite;
    platform::ObjectRef<platform::Sprite> epicSprite;
    platform::ObjectRef<platform::Sprite> legendarySprite;
    platform::ObjectRef<platform::Sprite> mythicalSprite;
    platform::ObjectRef<platform::Sprite> plantSprite;
    platform::ObjectRef<platform::Sprite> electricitySprite;
    platform::ObjectRef<platform::Sprite> acidSprite;
    platform::ObjectRef<platform::Sprite> fireSprite;
};

}  // namespace quorvex
