/*
 * Fills small interface tiles with sprites and texts picked from enum values. The gear tile and
 * the chapter entry each take their icons from a configuration object, so one set of sprites
 * serves many tiles. Setters write straight into the referenced images and labels and keep no
 * state of their own, so they can be repeated with new values. A missing image, label or
 * configuration throws, whereas a missing sprite is simply assigned as null.
 */
#include "UI/Tiles/Tiles.h"

#include "platform/Exceptions.h"
#include "platform/scene/Fields.h"

namespace quorvex {

namespace {

// Returns a reference so that callers can assign through it; an unset or destroyed target throws
// before anything is written to it.
template <typename T>
T& Required(const platform::ObjectRef<T>& ref) {
    auto* found = ref.Get();
    if (!found) throw platform::NullReferenceException();
    return *found;
}

// Marked noreturn, so the default branches that call it need no break. A value of 7 ends the
// message with "Unmatched value was 7."
[[noreturn]] void Unmatched(int32_t value) {
    throw platform::InvalidOperationException(
        "Non-exhaustive switch expression failed to match its input. Unmatched value was " + std::to_string(value) + ".");
}

}  // namespace

// Also switches the badge on, so a tile whose badge was hidden shows it again.
void RewardGearComponent::SetElementTypeImage(ElementType elementType) {
    auto& badge = Required(_elementType);
    badge.gameObject()->SetActive(true);
    const auto& sprites = Required(_gearSpritesConfiguration);
    switch (elementType) {
        case ElementType::Electricity: badge.sprite = sprites.electricitySprite; break;
        case ElementType::Acid: badge.sprite = sprites.acidSprite; break;
        case ElementType::Fire: badge.sprite = sprites.fireSprite; break;
        // Plant and any unknown value share this branch; the chapter entry below throws for an
        // unknown element instead.
        default: badge.sprite = sprites.plantSprite; break;
    }
}

void RewardGearComponent::SetLevelText(std::string level) { Required(_levelText).SetText(std::move(level)); }

// Renames the scene object; the visible text does not change.
void RewardGearComponent::SetButtonName(std::string buttonName) { Required(_buttonObject).name = std::move(buttonName); }

// Assigns the sprite to the existing image; no object is created.
void RewardGearComponent::InstantiateRewardGearAsset(platform::Sprite* rewardGearSprite) {
    Required(_image).sprite = rewardGearSprite;
}

// Sprites exist for Mythical tiers 1 to 4 and for Legendary and Epic tiers 1 and 2. Other
// combinations give null, as does a sprite reference that was left unset.
platform::Sprite* RewardGearComponent::GetGearTierSprite(int32_t tier, GearRarityType rarityType) const {
    switch (rarityType) {
        case GearRarityType::Mythical:
            switch (tier) {
                case 1: return _mythicalTier1Sprite.Get();
                case 2: return _mythicalTier2Sprite.Get();
                case 3: return _mythicalTier3Sprite.Get();
                case 4: return _mythicalTier4Sprite.Get();
                default: return nullptr;
            }
        case GearRarityType::Legendary:
            return tier == 1 ? _legendaryTier1Sprite.Get() : tier == 2 ? _legendaryTier2Sprite.Get() : nullptr;
        case GearRarityType::Epic:
            return tier == 1 ? _epicTier1Sprite.Get() : tier == 2 ? _epicTier2Sprite.Get() : nullptr;
        default: return nullptr;
    }
}

// Tier 0 means no badge: the object is hidden and its old sprite stays. Any other tier shows it,
// and a tier without a sprite, such as Epic 3, assigns null.
void RewardGearComponent::SetGearTier(int32_t tier, GearRarityType rarityType) {
    auto& badge = Required(_tierImage);
    badge.gameObject()->SetActive(tier != 0);
    if (tier != 0) badge.sprite = GetGearTierSprite(tier, rarityType);
}

void RewardGearComponent::SetTopImage(platform::Sprite* image) {
    // Wrapped in a handle so that the image and the colour test below work from the same
    // reference.
    platform::ObjectRef<platform::Sprite> top(image);
    Required(_topImage).sprite = top;
    // A top image darkens the background to 30 percent so that it stands out; null restores full
    // white, which lets a tile be reused.
    Required(_backgroundImage).color = top.Get() ? platform::Color{0.3f, 0.3f, 0.3f, 1} : platform::Color{1, 1, 1, 1};
}

void RewardGearComponent::SetSpriteType(GearRarityType rarityType) {
    const auto& sprites = Required(_gearSpritesConfiguration);
    // Points at the configured reference, so the assignment after the switch is written once for
    // all rarities.
    const platform::ObjectRef<platform::Sprite>* frame = nullptr;
    switch (rarityType) {
        case GearRarityType::Common: frame = &sprites.commonSprite; break;
        case GearRarityType::Uncommon: frame = &sprites.uncommonSprite; break;
        case GearRarityType::Rare: frame = &sprites.rareSprite; break;
        case GearRarityType::Epic: frame = &sprites.epicSprite; break;
        case GearRarityType::Legendary: frame = &sprites.legendarySprite; break;
        case GearRarityType::Mythical: frame = &sprites.mythicalSprite; break;
        // An unknown rarity keeps the current background.
        default: return;
    }
    Required(_backgroundImage).sprite = *frame;
}

// The strings are the names under which the references are described, so renaming a member does
// not by itself change them.
void RewardGearComponent::DescribeFields(platform::Fields<RewardGearComponent>& fields) {
    using C = RewardGearComponent;
    fields.Add("_image", &C::_image)
        .Add("_backgroundImage", &C::_backgroundImage)
        .Add("_buttonObject", &C::_buttonObject)
        .Add("_levelText", &C::_levelText)
        .Add("_elementType", &C::_elementType)
        .Add("_gearSpritesConfiguration", &C::_gearSpritesConfiguration)
        .Add("_topImage", &C::_topImage)
        .Add("_tierImage", &C::_tierImage)
        .Add("_epicTier1Sprite", &C::_epicTier1Sprite)
        .Add("_epicTier2Sprite", &C::_epicTier2Sprite)
        .Add("_legendaryTier1Sprite", &C::_legendaryTier1Sprite)
        .Add("_legendaryTier2Sprite", &C::_legendaryTier2Sprite)
        .Add("_mythicalTier1Sprite", &C::_mythicalTier1Sprite)
        .Add("_mythicalTier2Sprite", &C::_mythicalTier2Sprite)
        .Add("_mythicalTier3Sprite", &C::_mythicalTier3Sprite)
        .Add("_mythicalTier4Sprite", &C::_mythicalTier4Sprite);
}

void GeneralUISpritesConfiguration::DescribeFields(platform::Fields<GeneralUISpritesConfiguration>& fields) {
    using C = GeneralUISpritesConfiguration;
    fields.Add("fireElementType", &C::fireElementType)
        .Add("acidElementType", &C::acidElementType)
        .Add("electricityElementType", &C::electricityElementType)
        .Add("plantElementType", &C::plantElementType)
        .Add("levelTypeInfinite", &C::levelTypeInfinite)
        .Add("levelTypeVertical", &C::levelTypeVertical)
        .Add("levelTypeContained", &C::levelTypeContained);
}

// The index counts from zero and the label from one: index 0 reads "1".
void ChapterListPrefabComponent::UpdateNumber(int32_t chapterIndex) {
    Required(_numberText).SetText(std::to_string(chapterIndex + 1));
}

// Uses the raw index, so the entry labelled "1" is named "chapterListComponent_0". Code that looks
// entries up by name has to use the zero-based index.
void ChapterListPrefabComponent::UpdateButtonName(int32_t chapterIndex) {
    gameObject()->name = "chapterListComponent_" + std::to_string(chapterIndex);
}

// Swaps the locked group for the unlocked one, then fills in icons, background and title. Both
// enum values must be known ones; the groups are already switched by the time an unknown value
// throws.
void ChapterListPrefabComponent::SetToUnlocked(ElementType elementType, LevelType levelType,
                                               platform::Sprite* backgroundSprite, std::string titleText) {
    Required(_unlockedGroup).SetActive(true);
    Required(_lockedGroup).SetActive(false);
    const auto& sprites = Required(_config);
    auto& element = Required(_chapterElementTypeImage);
    switch (elementType) {
        case ElementType::Plant: element.sprite = sprites.plantElementType; break;
        case ElementType::Electricity: element.sprite = sprites.electricityElementType; break;
        case ElementType::Acid: element.sprite = sprites.acidElementType; break;
        case ElementType::Fire: element.sprite = sprites.fireElementType; break;
        // There is no fallback icon here: a new element type needs its own case and its own sprite
        // in the configuration.
        default: Unmatched(static_cast<int32_t>(elementType));
    }
    auto& level = Required(_chapterLevelTypeImage);
    switch (levelType) {
        case LevelType::Infinite: level.sprite = sprites.levelTypeInfinite; break;
        case LevelType::VerticalInfinite: level.sprite = sprites.levelTypeVertical; break;
        case LevelType::Contained: level.sprite = sprites.levelTypeContained; break;
        default: Unmatched(static_cast<int32_t>(levelType));
    }
    Required(_backgroundImage).sprite = backgroundSprite;
    Required(_titleText).SetText(std::move(titleText));
    // An unlocked chapter shows its texture without the mask and fully opaque.
    Required(_chapterMask).SetEnabled(false);
    auto& texture = Required(_chapterTextureImage);
    // Changes just the alpha, so the tint set on the image is kept.
    texture.color.a = 1;
}

// Overwrites the normal sprites without remembering them, so this entry cannot be switched back
// through this class.
void ChapterListPrefabComponent::SetToSelected() {
    Required(_frame).sprite = _selectedFrameSprite;
    Required(_numberFrame).sprite = _selectedNumberFrameSprite;
}

void ChapterListPrefabComponent::DescribeFields(platform::Fields<ChapterListPrefabComponent>& fields) {
    using C = ChapterListPrefabComponent;
    fields.Add("_config", &C::_config)
        .Add("_frame", &C::_frame)
        .Add("_numberFrame", &C::_numberFrame)
        .Add("_chapterElementTypeImage", &C::_chapterElementTypeImage)
        .Add("_chapterLevelTypeImage", &C::_chapterLevelTypeImage)
        .Add("_backgroundImage", &C::_backgroundImage)
        .Add("_lockedGroup", &C::_lockedGroup)
        .Add("_unlockedGroup", &C::_unlockedGroup)
        .Add("_numberText", &C::_numberText)
        .Add("_titleText", &C::_titleText)
        .Add("_chapterMask", &C::_chapterMask)
        .Add("_chapterTextureImage", &C::_chapterTextureImage)
        .Add("_selectedFrameSprite", &C::_selectedFrameSprite)
        .Add("_selectedNumberFrameSprite", &C::_selectedNumberFrameSprite);
}

// The riddle tile has just its references described here; no method in this file fills them.
void RiddleComponent::DescribeFields(platform::Fields<RiddleComponent>& fields) {
    fields.Add("_lockedTotemImage", &RiddleComponent::_lockedTotemImage)
        .Add("_frameSprite", &RiddleComponent::_frameSprite)
        .Add("_backgroundImage", &RiddleComponent::_backgroundImage)
        .Add("_riddleText", &RiddleComponent::_riddleText);
}

// Registration sits at namespace level, one line for each component or configuration type defined
// above.
PLATFORM_REGISTER_TYPE(RewardGearComponent)
PLATFORM_REGISTER_TYPE(GeneralUISpritesConfiguration)
PLATFORM_REGISTER_TYPE(ChapterListPrefabComponent)
PLATFORM_REGISTER_TYPE(RiddleComponent)

}  // namespace quorvex
