#pragma once

#include <string>
#include <vector>

#include "Data/Gear/GearRarityType.h"
#include "UI/FlyTexts/UIFlyText.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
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

// The detail popup of one owned gear item: its picture, stat, level and the level-up costs, with
// the level-up, max-level, downgrade, equip and unequip buttons.
class GearInfoScreen : public MenuScreen {
public:
    GearInfoScreen() = default;
    GearInfoScreen(const GearInfoScreen& other) = default;

    platform::ObjectRef<platform::PlayableDirector> _timelineDirector;
    platform::ObjectRef<platform::TimelineAsset> _upgradeGearTimeline;
    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::TextLabel> _headerTitle;
    platform::ObjectRef<platform::TextLabel> _levelText;
    platform::ObjectRef<platform::TextLabel> _mainStatText;
    // Index 0 the health icon, 1 the attack icon.
    std::vector<platform::ObjectRef<platform::GameObject>> _statIcons;
    platform::ObjectRef<platform::TextLabel> _descriptionTypeText;
    // The ability lines of Uncommon to Mythical.
    platform::ObjectRef<platform::TextLabel> _uncommonText;
    platform::ObjectRef<platform::TextLabel> _rareText;
    platform::ObjectRef<platform::TextLabel> _epicText;
    platform::ObjectRef<platform::TextLabel> _legendaryText;
    platform::ObjectRef<platform::TextLabel> _mythicalText;
    platform::ObjectRef<platform::Image> _gearImage;
    platform::ObjectRef<platform::Image> _typeImage;
    platform::ObjectRef<platform::Sprite> _gearTypeAcid;
    platform::ObjectRef<platform::Sprite> _gearTypeFire;
    platform::ObjectRef<platform::Sprite> _gearTypeElectricity;
    platform::ObjectRef<platform::Sprite> _gearTypePlant;
    platform::ObjectRef<platform::Image> _rarityImage;
    // Common to Mythical.
    std::vector<platform::ObjectRef<platform::Sprite>> _raritySprites;
    platform::ObjectRef<platform::Image> _gearTierImage;
    platform::ObjectRef<platform::Image> _gearDuplicateIcon;
    // Common to Mythical.
    std::vector<platform::ObjectRef<platform::Sprite>> _duplicateSprites;
    platform::ObjectRef<platform::TextLabel> _coinsText;
    platform::ObjectRef<platform::TextLabel> _gearDuplicatesText;
    platform::ObjectRef<platform::GameObject> _resourceBalanceParent;
    platform::ObjectRef<platform::GameObject> _levelCapReachedText;
    platform::ObjectRef<platform::GameObject> _levelUpButton;
    platform::ObjectRef<platform::GameObject> _maxLevelButton;
    platform::ObjectRef<platform::GameObject> _downgradeButton;
    platform::ObjectRef<platform::GameObject> _equipButton;
    platform::ObjectRef<platform::GameObject> _unEquipButton;
    platform::ObjectRef<platform::GameObject> _upgradeAvailableArrow;
    platform::ObjectRef<UIFlyTextBase> _notEnoughResourcesText;
    float _getTextsChangeDelay = 0.4f;
    // Where the refund of a downgrade is shown, under its title.
    platform::ObjectRef<platform::Transform> _rewardParent;
    platform::ObjectRef<platform::TextLabel> _rewardTitleText;

    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    platform::Task<> PlayGearUpgradeAnimation(platform::CancellationToken token);
    void SetTitle(const std::string& text);
    void SetGearImage(platform::Sprite* sprite);
    void SetTypeImageFromGearType(const std::string& element);
    void SetRarityBgImage(GearRarityType rarity);
    void SetLevelText(int32_t level, GearRarityType rarity);
    void SetDescriptionTypeText(const std::string& text);
    void SetGearTier(int32_t tier, platform::Sprite* sprite);
    // The ability line of a rarity from Uncommon on; a hidden line keeps its text.
    void SetAbilityLine(GearRarityType rarity, const std::string& text, bool shown);
    void UpdateStat(bool isAttack, int32_t value);
    void HandleEquipButtons(bool isEquipped);
    // The equip button's place: the tutorial points at it.
    platform::Transform* GetEquipButtonTransform() const {
        platform::GameObject* button = _equipButton.Get();
        return button ? button->transform() : nullptr;
    }
    void HandleDowngradeButton(bool canDowngrade);
    // The level-cap state: the cap text shows, the cost group and every level button hide.
    void DisableLevelButtons();
    // Brings back what the level-cap state hid.
    void EnableLevelButtons();
    void SetCoinsText(const std::string& text, bool hasEnough);
    void SetGearDuplicatesText(const std::string& text, bool hasEnough);
    void SetGearDuplicateIcon(GearRarityType rarity);
    void SetUpgradeArrowVisible(bool visible);
    static bool IsMaxLevel(int32_t level, GearRarityType rarity);
    platform::Task<> PlayNotEnoughResourcesFlyText(platform::CancellationToken token);
    void SetRewardTitle(const std::string& text);
    float GetTextsChangeDelay() const { return _getTextsChangeDelay; }

    static void DescribeFields(platform::Fields<GearInfoScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
