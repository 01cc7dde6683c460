#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Data/Gear/GearType.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/Tiles/Tiles.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The Character page: the figure wearing its gear, the seven equipment slots with their level-up
// arrows, the inventory grid of one category with its tabs, the stat totals, and the four
// timelines between the equipment view, the inventory view and the merge popup. The hub fills
// it; it only shows and animates.
class CharacterScreen : public MenuScreen {
public:
    CharacterScreen() = default;
    CharacterScreen(const CharacterScreen& other) = default;

    platform::ObjectRef<platform::Transform> _gridLayoutGroup;
    platform::ObjectRef<platform::GameObject> _inventoryObject;
    platform::ObjectRef<platform::Transform> _equippedIconSlot;
    platform::ObjectRef<platform::TextLabel> _gearSortText;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _fromEquipmentToInventoryTimeline;
    platform::ObjectRef<platform::TimelineAsset> _fromInventoryToEquipmentTimeline;
    platform::ObjectRef<platform::TimelineAsset> _fromInventoryToMergeTimeline;
    platform::ObjectRef<platform::TimelineAsset> _fromMergeToInventoryTimeline;
    // Each slot image is the slot's empty placeholder; an equipped tile becomes its child.
    platform::ObjectRef<platform::Image> _weaponSlot, _helmetSlot, _gloveSlot, _chestplateSlot, _leggingsSlot, _bootsSlot, _eyesSlot;
    platform::ObjectRef<platform::GameObject> _weaponLevelUpArrow, _helmetLevelUpArrow, _gloveLevelUpArrow, _chestplateLevelUpArrow,
        _leggingsLevelUpArrow, _bootsLevelUpArrow, _eyesLevelUpArrow;
    // Both optional.
    platform::ObjectRef<platform::GameObject> _inventoryLevelUpArrow;
    platform::ObjectRef<platform::GameObject> _glowingSlot;
    // The gear drawn on the figure.
    platform::ObjectRef<platform::Image> _gearWeaponSlot, _gearHelmetSlot, _gearGloveSlot, _gearChestplateSlot, _gearLeggingsSlot,
        _gearBootsSlot, _gearEyesSlot;
    platform::ObjectRef<platform::GameObject> _hairObject;
    platform::ObjectRef<platform::Image> _gearWeaponCategory, _gearHelmetCategory, _gearGloveCategory, _gearChestplateCategory,
        _gearLeggingsCategory, _gearBootsCategory, _gearEyesCategory;
    platform::AnimationCurve _categoryOpacityAnimationCurve;
    platform::ObjectRef<platform::TextLabel> _eqpScreenHpText, _eqpScreenAtkText, _invScreenHpText, _invScreenAtkText;

    platform::Transform* GetEquippedSlot(GearType gearType) const;
    bool IsGearAlreadyEquipped(GearType gearType) const;
    platform::Image* GetCategoryImage(GearType gearType) const;
    void SetOpacity(GearType gearType, float alpha);
    platform::RectTransform* UpdateGearTypeSprite(GearType gearType, platform::Sprite* icon);
    static void UpdateWeaponPositionAndScale(platform::RectTransform* rectTransform, platform::Vector2 position, float width, float height);
    void DisableGearSlotOfType(GearType gearType);
    void EnableHair();
    void DisableHair();
    void UpdateScreenStatsText(int32_t hp, int32_t atk);
    void SetGearSortText(const std::string& text);
    platform::Transform* GetGridLayoutGroup() const { return _gridLayoutGroup.Get(); }
    platform::Transform* GetEquippedIcon() const { return _equippedIconSlot.Get(); }
    RewardGearComponent* GetEquippedGearComponent() const;
    void ClearEquippedSlot();
    void ShowInventory();
    void HideInventory();
    bool GetIsInInventoryScreen() const { return _isInInventoryScreen; }
    void HandleLevelUpArrow(GearType gearType, bool enable);
    void HideAllLevelUpArrows();
    void HandleInventoryLevelUpArrow(bool enable);
    void HandleEquippedGlow(GearType gearType);
    void HideEquippedGlow();
    // Moves a tile between the grid and the type's slot; a tile equipped here goes back to the
    // grid position it left.
    void SetEquipStatus(GearType gearType, RewardGearComponent* gearToSpawn, bool isEquipping);

    platform::Task<> PlayAnimation(platform::TimelineAsset* timelineAsset, platform::CancellationToken token);
    // With skipToEnd the director jumps to the end and evaluates once, in the same frame.
    platform::Task<> PlayAnimation(platform::TimelineAsset* timelineAsset, bool skipToEnd, platform::CancellationToken token);
    // The four transitions end normally when cancelled.
    platform::Task<> PlayEquipmentToInventoryAnimation(platform::CancellationToken token);
    platform::Task<> PlayInventoryToEquipmentAnimation(platform::CancellationToken token);
    platform::Task<> PlayInventoryToMergeAnimation(platform::CancellationToken token);
    platform::Task<> PlayMergeToInventoryAnimation(platform::CancellationToken token, bool skipToEnd = false);
    // Fades the new tab in and the old one out; a cancellation during a frame wait fails the task
    // and leaves the alphas where they were.
    platform::Task<> SelectCategoryAnimation(GearType prevGearType, GearType gearType, platform::CancellationToken token);

    static void DescribeFields(platform::Fields<CharacterScreen>& fields);

protected:
    // The hub registers the buttons once it has made the gear tiles.
    bool RegistersControlsOnCreate() const override { return false; }
    void OnAwake() override { _originalIndexes.clear(); }
    void OnDestroying() override {}

private:
    platform::Image* SlotImage(GearType gearType) const;
    platform::Image* FigureImage(GearType gearType) const;
    platform::GameObject* LevelUpArrow(GearType gearType) const;
    void GlowForView(GearType gearType);

    // For each tile that was equipped, its place among the grid's children when it left; never pruned.
    std::vector<std::pair<platform::ObjectRef<platform::GameObject>, int>> _originalIndexes;
    bool _isInInventoryScreen = false;
};

}  // namespace quorvex
