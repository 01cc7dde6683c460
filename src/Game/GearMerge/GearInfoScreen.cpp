/*
 * Drives the widgets of a gear details popup: callers push values in through small setters, while
 * coroutines open, close and animate the window. Whether an item is equipped, affordable or open
 * to downgrade arrives as an argument; the level cap is looked up by rarity. Widgets are reached
 * through references listed in DescribeFields, and setters skip a reference that is empty. The
 * setters work independently, so showing another item means calling the relevant ones again.
 */
#include "Game/GearMerge/GearInfoScreen.h"

#include <utility>

#include "Utils/GearItemHelper.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Waits.h"
#include "Constants/AudioNames.h"
#include "UI/ScreenReferences.h"

namespace quorvex {

namespace {

// Label colours for a cost: white when the player has enough, red when not.
const platform::Color White{1, 1, 1, 1};
const platform::Color Red{1, 0, 0, 1};

}  // namespace

// Activates the object before the animation starts, so that the opening can be seen. Without an
// animator the task ends right after the sound is requested.
platform::Task<> GearInfoScreen::Show(platform::CancellationToken token) {
    // Not read again: it sits in the coroutine frame until the task ends, so that the component
    // stays alive across the await.
    auto self = KeepAlive<GearInfoScreen>();
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

// Plays the closing sound and animation but does not itself change the active flag that Show sets.
platform::Task<> GearInfoScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<GearInfoScreen>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
}

platform::Task<> GearInfoScreen::PlayGearUpgradeAnimation(platform::CancellationToken token) {
    auto self = KeepAlive<GearInfoScreen>();
    platform::ObjectRef<platform::PlayableDirector> director = _timelineDirector;
    if (auto* player = director.Get()) player->Play(_upgradeGearTimeline.Get());
    // The wait is created after Play, because a director that has not started yet would not count
    // as playing.
    auto playing = platform::WaitWhilePlaying(director, std::move(token));
    co_await playing;
}

void GearInfoScreen::SetTitle(const std::string& text) { SetTextIfPresent(_headerTitle, text); }

// A null sprite is passed on as an empty reference, so it replaces the previous picture instead of
// keeping it.
void GearInfoScreen::SetGearImage(platform::Sprite* sprite) {
    if (auto* image = _gearImage.Get()) image->sprite = platform::ObjectRef<platform::Sprite>(sprite);
}

// Compares exact lower-case keys. Any other text leaves the icon alone, so an unknown element
// after "fire" still shows the fire icon.
void GearInfoScreen::SetTypeImageFromGearType(const std::string& element) {
    auto* image = _typeImage.Get();
    if (!image) return;
    if (element == "plant") image->sprite = _gearTypePlant;
    else if (element == "acid") image->sprite = _gearTypeAcid;
    else if (element == "fire") image->sprite = _gearTypeFire;
    else if (element == "electricity") image->sprite = _gearTypeElectricity;
}

void GearInfoScreen::SetRarityBgImage(GearRarityType rarity) {
    // The numeric value of the rarity is the list index, so the sprites must be in enum order.
    // With four sprites, value 3 takes the last one, while value 4 fails the check below and keeps
    // the old background.
    const auto index = static_cast<size_t>(rarity);
    auto* image = _rarityImage.Get();
    if (image && index < _raritySprites.size()) image->sprite = _raritySprites[index];
}

// Shows the level against the cap of its rarity; level 7 with a cap of 20 would read "7/20".
void GearInfoScreen::SetLevelText(int32_t level, GearRarityType rarity) {
    SetTextIfPresent(_levelText, std::to_string(level) + "/" + std::to_string(GearItemHelper::GetMaxLevelForRarity(rarity)));
}

void GearInfoScreen::SetDescriptionTypeText(const std::string& text) { SetTextIfPresent(_descriptionTypeText, text); }

// The tier only decides visibility, and the caller chooses the picture. Tier 2 with a sprite shows
// the badge; tier 0, or tier 2 with a null sprite, hides it.
void GearInfoScreen::SetGearTier(int32_t tier, platform::Sprite* sprite) {
    auto* image = _gearTierImage.Get();
    if (!image) return;
    const bool shown = tier != 0 && sprite;
    image->gameObject()->SetActive(shown);
    if (shown) image->sprite = platform::ObjectRef<platform::Sprite>(sprite);
}

// Picks the one label that belongs to the rarity and shows or hides it. The text is written only
// when shown, so a hidden label keeps its earlier text.
void GearInfoScreen::SetAbilityLine(GearRarityType rarity, const std::string& text, bool shown) {
    const platform::ObjectRef<platform::TextLabel>* line = nullptr;
    switch (rarity) {
        case GearRarityType::Uncommon: line = &_uncommonText; break;
        case GearRarityType::Rare: line = &_rareText; break;
        case GearRarityType::Epic: line = &_epicText; break;
        case GearRarityType::Legendary: line = &_legendaryText; break;
        case GearRarityType::Mythical: line = &_mythicalText; break;
        // Other rarities have no label here. Returning now also keeps the null line pointer from
        // being dereferenced below.
        default: return;
    }
    auto* label = line->Get();
    if (!label) return;
    label->gameObject()->SetActive(shown);
    if (shown) label->SetText(text);
}

void GearInfoScreen::UpdateStat(bool isAttack, int32_t value) {
    SetTextIfPresent(_mainStatText, std::to_string(value));
    // The order of the icon list matters: entry 1 is for attack and entry 0 for the other stat.
    const size_t icon = isAttack ? 1 : 0;
    if (icon < _statIcons.size()) SetActiveIfPresent(_statIcons[icon], true);
}

// The two buttons get opposite flags, so they are not both offered for the same item.
void GearInfoScreen::HandleEquipButtons(bool isEquipped) {
    SetActiveIfPresent(_equipButton, !isEquipped);
    SetActiveIfPresent(_unEquipButton, isEquipped);
}

void GearInfoScreen::HandleDowngradeButton(bool canDowngrade) { SetActiveIfPresent(_downgradeButton, canDowngrade); }

// Swaps the level controls for the cap notice. Downgrade is hidden too, so a later
// HandleDowngradeButton(true) would bring it back; the order of the two calls matters.
void GearInfoScreen::DisableLevelButtons() {
    SetActiveIfPresent(_levelCapReachedText, true);
    SetActiveIfPresent(_resourceBalanceParent, false);
    SetActiveIfPresent(_levelUpButton, false);
    SetActiveIfPresent(_maxLevelButton, false);
    SetActiveIfPresent(_downgradeButton, false);
}

// Leaves the downgrade button as it is, since its visibility depends on a separate condition given
// to HandleDowngradeButton.
void GearInfoScreen::EnableLevelButtons() {
    SetActiveIfPresent(_levelCapReachedText, false);
    SetActiveIfPresent(_resourceBalanceParent, true);
    SetActiveIfPresent(_levelUpButton, true);
    SetActiveIfPresent(_maxLevelButton, true);
}

// Text and colour are set together, so a red left from an earlier item does not carry over to an
// affordable one.
void GearInfoScreen::SetCoinsText(const std::string& text, bool hasEnough) {
    if (auto* label = _coinsText.Get()) {
        label->SetText(text);
        label->color = hasEnough ? White : Red;
    }
}

void GearInfoScreen::SetGearDuplicatesText(const std::string& text, bool hasEnough) {
    if (auto* label = _gearDuplicatesText.Get()) {
        label->SetText(text);
        label->color = hasEnough ? White : Red;
    }
}

void GearInfoScreen::SetGearDuplicateIcon(GearRarityType rarity) {
    auto index = static_cast<size_t>(rarity);
    // A rarity beyond the list falls back to the first sprite: with three sprites, value 5 uses
    // entry 0. The range is checked again below because in an empty list even 0 is out of range.
    // An unassigned entry keeps the current icon.
    if (index >= _duplicateSprites.size()) index = 0;
    auto* image = _gearDuplicateIcon.Get();
    if (image && index < _duplicateSprites.size() && _duplicateSprites[index].Get()) image->sprite = _duplicateSprites[index];
}

void GearInfoScreen::SetRewardTitle(const std::string& text) { SetTextIfPresent(_rewardTitleText, text); }

void GearInfoScreen::SetUpgradeArrowVisible(bool visible) { SetActiveIfPresent(_upgradeAvailableArrow, visible); }

// A level above the cap counts as maximum too: with a cap of 20, both 20 and 21 give true.
bool GearInfoScreen::IsMaxLevel(int32_t level, GearRarityType rarity) {
    return level >= GearItemHelper::GetMaxLevelForRarity(rarity);
}

platform::Task<> GearInfoScreen::PlayNotEnoughResourcesFlyText(platform::CancellationToken token) {
    auto self = KeepAlive<GearInfoScreen>();
    auto* text = _notEnoughResourcesText.Get();
    if (!text) co_return;
    // Takes only x from the button, which lines the text up with it while keeping its own height
    // and depth. A button at x 5 and a text at (2, 3) put the text at (5, 3). Without a button the
    // text plays where it is.
    if (auto* button = _levelUpButton.Get()) {
        auto position = text->transform()->position();
        position.x = button->transform()->position().x;
        text->transform()->SetPosition(position);
    }
    co_await text->Play(std::move(token));
}

// Pairs a name string with each listed member. The compiler does not compare the two, so a
// misspelt name still builds; when renaming a member, decide deliberately whether its string
// should change as well.
void GearInfoScreen::DescribeFields(platform::Fields<GearInfoScreen>& fields) {
    using C = GearInfoScreen;
    fields.Add("_timelineDirector", &C::_timelineDirector)
        .Add("_upgradeGearTimeline", &C::_upgradeGearTimeline)
        .Add("_windowAnimator", &C::_windowAnimator)
        .Add("_headerTitle", &C::_headerTitle)
        .Add("_levelText", &C::_levelText)
        .Add("_mainStatText", &C::_mainStatText)
        .Add("_statIcons", &C::_statIcons)
        .Add("_descriptionTypeText", &C::_descriptionTypeText)
        .Add("_uncommonText", &C::_uncommonText)
        .Add("_rareText", &C::_rareText)
        .Add("_epicText", &C::_epicText)
        .Add("_legendaryText", &C::_legendaryText)
        .Add("_mythicalText", &C::_mythicalText)
        .Add("_gearImage", &C::_gearImage)
        .Add("_typeImage", &C::_typeImage)
        .Add("_gearTypeAcid", &C::_gearTypeAcid)
        .Add("_gearTypeFire", &C::_gearTypeFire)
        .Add("_gearTypeElectricity", &C::_gearTypeElectricity)
        .Add("_gearTypePlant", &C::_gearTypePlant)
        .Add("_rarityImage", &C::_rarityImage)
        .Add("_raritySprites", &C::_raritySprites)
        .Add("_gearTierImage", &C::_gearTierImage)
        .Add("_gearDuplicateIcon", &C::_gearDuplicateIcon)
        .Add("_duplicateSprites", &C::_duplicateSprites)
        .Add("_coinsText", &C::_coinsText)
        .Add("_gearDuplicatesText", &C::_gearDuplicatesText)
        .Add("_resourceBalanceParent", &C::_resourceBalanceParent)
        .Add("_levelCapReachedText", &C::_levelCapReachedText)
        .Add("_levelUpButton", &C::_levelUpButton)
        .Add("_maxLevelButton", &C::_maxLevelButton)
        .Add("_downgradeButton", &C::_downgradeButton)
        .Add("_equipButton", &C::_equipButton)
        .Add("_unEquipButton", &C::_unEquipButton)
        .Add("_upgradeAvailableArrow", &C::_upgradeAvailableArrow)
        .Add("_notEnoughResourcesText", &C::_notEnoughResourcesText)
        .Add("_getTextsChangeDelay", &C::_getTextsChangeDelay)
        .Add("_rewardParent", &C::_rewardParent)
        .Add("_rewardTitleText", &C::_rewardTitleText);
}

// Stays inside the namespace so that the unqualified type name resolves.
PLATFORM_REGISTER_TYPE(GearInfoScreen)

}  // namespace quorvex
