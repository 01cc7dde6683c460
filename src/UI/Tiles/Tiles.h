/*
 * Declares the components that hold the parts of a gear tile, a chapter row and a riddle entry,
 * along with a data asset of shared sprites. Each component keeps object references to its images,
 * labels and groups, and DescribeFields makes them known to the platform. The gear tile and the
 * chapter row are filled through their own setters, which take the values to show as arguments,
 * while the riddle entry only hands out its parts. The chapter row also refers to the sprite asset
 * for its element and level type pictures.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

#include "Data/Gear/ElementType.h"
#include "Data/Gear/GearRarityType.h"
#include "Data/Level/LevelType.h"
#include "Shared/Templates/GearSpritesConfiguration.h"

namespace quorvex {

// The tile of one gear item: picture, rarity frame, element and tier badges, level.
class RewardGearComponent : public platform::Component {
public:
    platform::ObjectRef<platform::Image> _image;
    platform::ObjectRef<platform::Image> _backgroundImage;
    platform::ObjectRef<platform::GameObject> _buttonObject;
    platform::ObjectRef<platform::TextLabel> _levelText;
    platform::ObjectRef<platform::Image> _elementType;
    platform::ObjectRef<GearSpritesConfiguration> _gearSpritesConfiguration;
    platform::ObjectRef<platform::Image> _topImage;
    platform::ObjectRef<platform::Image> _tierImage;
    // Sprites exist for two epic, two legendary and four mythical tiers, so whether a tier has a
    // picture depends on the rarity passed with it: tier 3 has a field for mythical gear but none
    // for epic. A new tier needs a field here, an entry in DescribeFields and a case in the
    // lookup.
    platform::ObjectRef<platform::Sprite> _epicTier1Sprite;
    platform::ObjectRef<platform::Sprite> _epicTier2Sprite;
    platform::ObjectRef<platform::Sprite> _legendaryTier1Sprite;
    platform::ObjectRef<platform::Sprite> _legendaryTier2Sprite;
    platform::ObjectRef<platform::Sprite> _mythicalTier1Sprite;
    platform::ObjectRef<platform::Sprite> _mythicalTier2Sprite;
    platform::ObjectRef<platform::Sprite> _mythicalTier3Sprite;
    platform::ObjectRef<platform::Sprite> _mythicalTier4Sprite;

    // Goes through the game object on each call and keeps no pointer of its own; the caller must
    // not delete the result.
    platform::RectTransform* rectTransform() const { return gameObject()->rectTransform(); }
    // Plant for any value outside the enumeration.
    void SetElementTypeImage(ElementType elementType);
    void SetLevelText(std::string level);
    void SetButtonName(std::string buttonName);
    void InstantiateRewardGearAsset(platform::Sprite* rewardGearSprite);
    // Tier 0 hides the badge; a tier without a sprite shows an empty one.
    void SetGearTier(int32_t tier, GearRarityType rarityType);
    platform::Sprite* GetGearTierSprite(int32_t tier, GearRarityType rarityType) const;
    // A missing or destroyed image counts as none and leaves the frame white.
    void SetTopImage(platform::Sprite* image);
    void SetSpriteType(GearRarityType rarityType);

    static void DescribeFields(platform::Fields<RewardGearComponent>& fields);
};

// Holds one sprite for each of four elements and three level types, so rows that refer to the same
// asset share their pictures. Replacing a sprite here changes them for every user of the asset,
// and a new element or level type needs its own field.
class GeneralUISpritesConfiguration : public platform::DataAsset {
public:
    platform::ObjectRef<platform::Sprite> fireElementType;
    platform::ObjectRef<platform::Sprite> acidElementType;
    platform::ObjectRef<platform::Sprite> electricityElementType;
    platform::ObjectRef<platform::Sprite> plantElementType;
    platform::ObjectRef<platform::Sprite> levelTypeInfinite;
    platform::ObjectRef<platform::Sprite> levelTypeVertical;
    platform::ObjectRef<platform::Sprite> levelTypeContained;

    static void DescribeFields(platform::Fields<GeneralUISpritesConfiguration>& fields);
};

// The row of one chapter in the chapter list.
class ChapterListPrefabComponent : public platform::Component {
public:
    // Source of the element and level type sprites; the row has an image for each of the two but
    // no such sprites of its own.
    platform::ObjectRef<GeneralUISpritesConfiguration> _config;
    platform::ObjectRef<platform::Image> _frame;
    platform::ObjectRef<platform::Image> _numberFrame;
    platform::ObjectRef<platform::Image> _chapterElementTypeImage;
    platform::ObjectRef<platform::Image> _chapterLevelTypeImage;
    platform::ObjectRef<platform::Image> _backgroundImage;
    // The locked and the unlocked look are separate object groups, so a change to one layout has
    // to be made in the other as well.
    platform::ObjectRef<platform::GameObject> _lockedGroup;
    platform::ObjectRef<platform::GameObject> _unlockedGroup;
    platform::ObjectRef<platform::TextLabel> _numberText;
    platform::ObjectRef<platform::TextLabel> _titleText;
    platform::ObjectRef<platform::Image> _chapterMask;
    platform::ObjectRef<platform::Image> _chapterTextureImage;
    // Only the selected look has sprites stored here. The class declares no setter for going back,
    // so code that needs the earlier frames must keep them itself.
    platform::ObjectRef<platform::Sprite> _selectedFrameSprite;
    platform::ObjectRef<platform::Sprite> _selectedNumberFrameSprite;

    void UpdateNumber(int32_t chapterIndex);
    void UpdateButtonName(int32_t chapterIndex);
    // An element or level type outside its enumeration is refused, with the row half set.
    void SetToUnlocked(ElementType elementType, LevelType levelType, platform::Sprite* backgroundSprite,
                       std::string titleText);
    void SetToSelected();

    static void DescribeFields(platform::Fields<ChapterListPrefabComponent>& fields);
};

// The riddle entry of the secrets screen; the screen sets the parts itself.
class RiddleComponent : public platform::Component {
public:
    platform::ObjectRef<platform::Image> _lockedTotemImage;
    platform::ObjectRef<platform::Image> _frameSprite;
    platform::ObjectRef<platform::Image> _backgroundImage;
    platform::ObjectRef<platform::TextLabel> _riddleText;

    // These accessors return plain pointers that the entry does not own. The result is null when
    // the reference is unset or its object is destroyed, so check it before use.
    platform::Image* LockedTotemImage() const { return _lockedTotemImage.Get(); }
    platform::TextLabel* RiddleText() const { return _riddleText.Get(); }
    platform::Image* FrameSprite() const { return _frameSprite.Get(); }
    platform::Image* BackgroundImage() const { return _backgroundImage.Get(); }

    static void DescribeFields(platform::Fields<RiddleComponent>& fields);
};

}  // namespace quorvex
