/*
 * Lets the player merge owned gear, by hand through three slots or in bulk for the chosen
 * category. OnRun subscribes to button clicks, and RunScreen feeds them one at a time to
 * ProcessUserInput, which picks the action from the button's name. A tile's button name is a
 * prefix plus the gear id, so a tap leads back to its item. Slot 1 decides what the other slots
 * accept. After a merge changes the inventory, the loaded gear assets must be refreshed before
 * tiles are rebuilt from them. The screen can vanish during an await, so it is fetched again
 * afterwards.
 */
#include "Game/GearMerge/GameStateMergeGear.h"

#include <algorithm>
#include <utility>

#include "Constants/ForgetContexts.h"
#include "Game/GearMerge/MergeGearScreen.h"
#include "UI/Widgets/ButtonClickAudioPlayer.h"
#include "Utils/GearItemHelper.h"
#include "Utils/Scene/UiRectExtension.h"
#include "Utils/TaskExtensions.h"
#include "Utils/LocXFormatter.h"
#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "Constants/AudioNames.h"

namespace quorvex {

namespace {

// Opacity of the category icons that are not selected; the selected one gets 1.0.
constexpr float CHARACTER_SCREEN_UNSELECTED_CATEGORY = 0.3f;
// Modulus for stepping through the categories and bound of the icon loop, so the GearType values
// must run from 0 to 6 without gaps.
constexpr int GearTypeCount = 7;

// InstantiateTile joins one of these prefixes to the gear id, and ProcessUserInput tells the tiles
// apart by it. No prefix may be the beginning of another, or the earlier branch would take the
// other's taps.
const char* const InventoryPrefix = "merge_gear_";
const char* const Slot1Prefix = "MergeSlot1_";
const char* const Slot2Prefix = "MergeSlot2_";
const char* const Slot3Prefix = "MergeSlot3_";
// A tap on the result tile matches a branch with an empty body, so it is accepted and does
// nothing.
const char* const ResultPrefix = "Result_";
// The two merge-all prefixes have no branch in ProcessUserInput, so these tiles are for display
// and their taps change nothing.
const char* const MergeAllPreviewPrefix = "merge_all_preview_";
const char* const MergeAllResultPrefix = "merge_all_result_";

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The bottom bar's locked stand-in of a page, with the label of its shake.
std::optional<std::pair<SelectedBottomHudComponent, const char*>> LockedButton(const std::string& name) {
    if (name == "locked_button_store") return std::pair{SelectedBottomHudComponent::Store, ForgetContexts::GameStateMergeGear1};
    if (name == "locked_button_trials") return std::pair{SelectedBottomHudComponent::Trials, ForgetContexts::GameStateMergeGear2};
    if (name == "locked_button_evolve") return std::pair{SelectedBottomHudComponent::Evolve, ForgetContexts::GameStateMergeGear3};
    if (name == "locked_button_character") return std::pair{SelectedBottomHudComponent::Character, ForgetContexts::GameStateMergeGear4};
    return std::nullopt;
}

// Sort weight of an element: a higher number comes earlier in the grid, and an unknown or missing
// element gets -1 and so comes last.
int ElementOrder(const std::string& element) {
    if (element == "plant") return 3;
    if (element == "fire") return 2;
    if (element == "electricity") return 1;
    if (element == "acid") return 0;
    return -1;
}

// Runs from the last child to the first, so the indices still to be visited stay valid even if a
// destroyed child leaves the list at once.
void DestroyChildren(platform::Transform* parent) {
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) platform::Object::Destroy(parent->GetChild(i)->gameObject());
}

// The tile's own click sound, or its first child's.
ButtonClickAudioPlayer* ClickSoundOf(platform::GameObject* tile) {
    if (auto* own = tile->GetComponent<ButtonClickAudioPlayer>()) return own;
    auto* transform = tile->transform();
    return transform->childCount() > 0 ? transform->GetChild(0)->gameObject()->GetComponent<ButtonClickAudioPlayer>() : nullptr;
}

// Gives null for an object that no longer exists, which DestroyChildren accepts as a parent.
platform::Transform* TransformOf(const platform::ObjectRef<platform::GameObject>& object) {
    auto* live = object.Get();
    return live ? live->transform() : nullptr;
}

}  // namespace

// The rules are built from the _deps member because the parameter has already been moved from.
// This needs _deps to be declared before _rules, since members are initialised in declaration
// order.
GameStateMergeGear::GameStateMergeGear(Dependencies dependencies)
    : _deps(std::move(dependencies)), _rules(_deps.gearLevelsConfiguration) {}

// Sorts from high to low by one key. The sort is stable, so gears with equal keys keep the order
// they came in: levels 3, 5, 3 become 5, 3, 3 with the two 3s in their former order.
std::vector<GameStateMergeGear::GearWithSprite> GameStateMergeGear::SortGear(std::vector<GearWithSprite> items,
                                                                           GearSortingType sortType) {
    auto key = [sortType](const PlayerStateGearData& gear) -> int64_t {
        switch (sortType) {
            case GearSortingType::Rarity: {
                const int32_t rarity = GearItemHelper::GetGearRarityIndex(gear.gearRarity);
                // An unrecognised rarity has a negative index and is raised to 0, so it ranks
                // together with the rarity at index 0.
                return rarity < 0 ? 0 : rarity;
            }
            case GearSortingType::ElementType: return ElementOrder(gear.gearElementType);
            default: return gear.gearLevel;
        }
    };
    std::stable_sort(items.begin(), items.end(),
                     [&key](const GearWithSprite& a, const GearWithSprite& b) { return key(a.first) > key(b.first); });
    return items;
}

std::string GameStateMergeGear::Localize(const std::string& key) {
    return _deps.localization->Invoke(LocalizedStringRequest(key)).localizedText;
}

// The sound handler is optional; without one the call does nothing.
void GameStateMergeGear::PlaySound(const char* id, platform::CancellationToken cancellationToken) {
    if (_deps.sound) _deps.sound->Invoke(PlaySoundRequest{id, 0, 0, std::move(cancellationToken)});
}

// Tile buttons are created at run time, so the paths that build or replace tiles call this
// afterwards.
void GameStateMergeGear::RegisterButtons() {
    if (auto* screen = _screen.Get()) screen->RegisterAllButtons(false);
}

// Resets the slots, the tile list and the pending click first, so that a second run does not start
// with those of an earlier one.
platform::Task<> GameStateMergeGear::OnRun(platform::CancellationToken cancellationToken) {
    _instantiatedGearComponents.clear();
    _slot1 = _slot2 = _slot3 = _resultGear = Slot{};
    _lastClick.reset();
    // The handler keeps just the latest click and does no work itself. It captures this, so the
    // subscription has to be disposed before the state goes away.
    _clickSubscription = _deps.buttonClickedSubscriber->Subscribe([this](const ButtonClickedMessage& message) { _lastClick = message; });
    // The subscription and the tiles are released on both paths; the handler then rethrows, so a
    // failure or cancellation still reaches the caller.
    try {
        co_await RunScreen(cancellationToken);
    } catch (...) {
        _clickSubscription.Dispose();
        CleanUp();
        throw;
    }
    _clickSubscription.Dispose();
    CleanUp();
    // Skipped after Navigate, which has already hidden and disposed the screen and emptied the
    // reference. The reference is read again after the await because hiding can take several
    // frames.
    if (auto* screen = _screen.Get()) {
        co_await screen->Hide(cancellationToken);
        context().screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(_screen.Get()));
    }
    _screen = {};
}

// Returns quietly when the screen cannot be created; OnRun then finds no screen to hide.
platform::Task<> GameStateMergeGear::RunScreen(platform::CancellationToken cancellationToken) {
    _screen = context().screenSystem->CreateScreen<MergeGearScreen>();
    if (_screen.IsNull()) co_return;
    _screen->SetGearSortText(Localize("INVENTORY.SCREEN_SORT.BY.LEVEL"));
    co_await _screen->Show(cancellationToken);
    // With slot 1 empty there is no rarity yet that would rule out a third gear, so the slot
    // starts enabled.
    if (auto* screen = _screen.Get()) screen->SetSlot3Active(true);
    InstantiateGearsOfSelectedType();
    ClearAllSlots();

    while (!cancellationToken.IsCancellationRequested()) {
        // Cancellation while waiting for a click leaves the loop like an ordinary close, so OnRun
        // goes on to its normal ending. Exceptions thrown while a click is being handled are not
        // caught here.
        try {
            co_await platform::WaitUntil([this] { return _lastClick.has_value(); }, cancellationToken);
        } catch (const platform::OperationCanceledException&) {
            break;
        }
        // The name is passed by value because a new click can overwrite _lastClick while the
        // handling is suspended.
        const bool leave = co_await ProcessUserInput(_lastClick->buttonName, cancellationToken);
        // Resetting after the handling, not before, drops the clicks that came in meanwhile. A
        // second tap on the merge button during the merge therefore does not start another one.
        _lastClick.reset();
        if (leave) break;
    }
}

// Returns true when the page should end. Names that match no branch are ignored and return false.
platform::Task<bool> GameStateMergeGear::ProcessUserInput(std::string name, platform::CancellationToken cancellationToken) {
    // While the merge-all window is open it is modal: its two buttons work, and other clicks,
    // including close and navigation, are swallowed.
    if (_isMergeAllWindowOpen) {
        if (name == "MergeAllContinueButton") {
            co_await PerformMergeAllAccept(cancellationToken);
            _isMergeAllWindowOpen = false;
        } else if (name == "MergeAllCancelButton") {
            if (auto* screen = _screen.Get()) screen->ShowMergeAllWindow(false);
            ClearMergeAllPreview();
            _isMergeAllWindowOpen = false;
        }
        co_return false;
    }
    if (name == "CloseButton" || name == "ButtonComponent_BackToInventory") co_return true;
    if (name == "ButtonComponent_Merge") {
        // The check is repeated at the press because the button can be clicked with too few or
        // unsuitable gears in the slots.
        if (AreSlotsReadyForMerge()) co_await PerformGearMerge(cancellationToken);
    } else if (name == "ButtonComponent_MergeAll") {
        co_await ShowMergeAllPreview(cancellationToken);
    } else if (name == "MergeAllContinueButton") {
        co_await PerformMergeAllAccept(cancellationToken);
    } else if (name == "MergeAllCancelButton") {
        if (auto* screen = _screen.Get()) screen->ShowMergeAllWindow(false);
        ClearMergeAllPreview();
    } else if (StartsWith(name, InventoryPrefix)) {
        // Cuts the prefix off to get the id back: "merge_gear_g7" gives "g7".
        co_await TapInventoryTile(name.substr(std::char_traits<char>::length(InventoryPrefix)), cancellationToken);
    } else if (StartsWith(name, Slot1Prefix)) {
        TapSlot(1);
    } else if (StartsWith(name, Slot2Prefix)) {
        TapSlot(2);
    } else if (StartsWith(name, Slot3Prefix)) {
        TapSlot(3);
    } else if (StartsWith(name, ResultPrefix)) {
    } else if (name == "NextItemCategory") {
        ChangeCategory(1);
    } else if (name == "PreviousItemCategory") {
        ChangeCategory(-1);
    } else if (name == "SortBy") {
        ChangeSort();
    } else if (name == "SettingsButton") {
        co_await HubPopupLauncher::Open(_deps.popups.settings, cancellationToken);
    } else if (name == "EnergyButton") {
        // The energy popup opens only if its data source exists and entry 0 enables it; otherwise
        // the click has no effect.
        if (_deps.extraEnergyData && _deps.extraEnergyData->GetData(0).IsExtraEnergyEnabled)
            co_await HubPopupLauncher::Open(_deps.popups.extraEnergy, context().hub, cancellationToken);
    } else if (auto locked = LockedButton(name)) {
        // The shake is started without being awaited, so the page keeps taking input while it
        // plays.
        if (const auto& bar = context().hub.bottomHudScreen)
            TaskExtensions::ForgetQuietly(bar->PlayLockShakeAnimationSequence(locked->first, cancellationToken), locked->second);
    } else if (name == "BackButton") {
        co_await HubPopupLauncher::Open(_deps.popups.quit, cancellationToken);
    } else if (name == "MetaButton") {
        co_return co_await Navigate(ActiveScreen::Meta, cancellationToken);
    } else if (name == "StoreButton") {
        co_return co_await Navigate(ActiveScreen::Store, cancellationToken);
    } else if (name == "RaidsButton") {
        co_return co_await Navigate(ActiveScreen::Trials, cancellationToken);
    } else if (name == "EvolveButton") {
        co_return co_await Navigate(ActiveScreen::Evolve, cancellationToken);
    }
    co_return false;
}

// Stores the target page through the context's pointer, then closes the screen itself and returns
// true to end the click loop.
platform::Task<bool> GameStateMergeGear::Navigate(ActiveScreen page, platform::CancellationToken cancellationToken) {
    *context().screenToSwitch = page;
    if (auto* screen = _screen.Get()) {
        co_await screen->Hide(cancellationToken);
        context().screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(_screen.Get()));
    }
    // Emptied so that OnRun does not hide and dispose the same screen a second time.
    _screen = {};
    co_return true;
}

// Empties the tapped slot and those that depend on it: slot 1 takes 2 and 3 with it, slot 2 takes
// 3, and slot 3 goes alone. The result is cleared in each case, since it was worked out from the
// previous contents.
void GameStateMergeGear::TapSlot(int slot) {
    auto* screen = _screen.Get();
    if (!screen) return;
    if (slot == 1) {
        // Has to come before ClearSlot, which resets the slot and with it the id needed to find
        // the inventory tile. The same order holds for the other slots below.
        ClearSelectionForGear(_slot1.gear.id);
        ClearSlot(_slot1, screen->_slot1.Get());
        // Slot 3 may have been switched off for an Epic or higher first gear; with slot 1 empty
        // that limit no longer applies.
        screen->SetSlot3Active(true);
        for (auto [entry, object] : {std::pair{&_slot2, screen->_slot2.Get()}, std::pair{&_slot3, screen->_slot3.Get()}}) {
            if (!entry->Filled()) continue;
            ClearSelectionForGear(entry->gear.id);
            ClearSlot(*entry, object);
        }
    } else if (slot == 2) {
        ClearSelectionForGear(_slot2.gear.id);
        if (_slot3.Filled()) {
            ClearSelectionForGear(_slot3.gear.id);
            ClearSlot(_slot3, screen->_slot3.Get());
        }
        ClearSlot(_slot2, screen->_slot2.Get());
    } else {
        ClearSelectionForGear(_slot3.gear.id);
        ClearSlot(_slot3, screen->_slot3.Get());
    }
    ClearSlot(_resultGear, screen->_resultSlot.Get());
    RegisterButtons();
}

// Puts the tapped gear into the slot the rules choose and marks its tile as selected. A gear
// already in a slot, or an id with no tile in the grid, is ignored.
platform::Task<> GameStateMergeGear::TapInventoryTile(const std::string& id, platform::CancellationToken cancellationToken) {
    if (IsGearAlreadySelected(id)) co_return;
    auto entry = std::find_if(_instantiatedGearComponents.begin(), _instantiatedGearComponents.end(),
                              [&id](const auto& tile) { return tile.first.id == id; });
    auto* screen = _screen.Get();
    if (entry == _instantiatedGearComponents.end() || !screen) co_return;
    const PlayerStateGearData gear = entry->first;
    auto* tile = entry->second.Get();
    platform::Sprite* sprite = SpriteOf(gear);
    // Marks the inventory tile and starts the selection animation without waiting for it, so the
    // next tap is not held up. Cancellation of the animation is suppressed because nobody awaits
    // it.
    auto select = [&](platform::GameObject* slotObject) {
        if (tile) tile->SetTopImage(screen->_selectedGearImage.Get());
        TaskExtensions::Forget(platform::SuppressCancellationThrow(screen->PlayGearSelectionAnimation(
                                   slotObject ? slotObject->transform() : nullptr, cancellationToken)),
                               ForgetContexts::GameStateMergeGear7);
    };
    if (!_slot1.Filled()) {
        PlaceGearInSlot(gear, sprite, screen->_slot1.Get(), _slot1, Slot1Prefix);
        // Must follow PlaceGearInSlot: filling slot 1 first clears the overlays of the inventory
        // tiles, which would wipe out this mark.
        select(screen->_slot1.Get());
    } else {
        // The choice depends on the gear in slot 1 and on which other slots are taken. None means
        // the tapped gear does not fit, and nothing changes.
        switch (GearMergeRules::GetSlotForTappedGear(_slot1.gear, _slot2.Filled(), _slot3.Filled(), gear)) {
            case GearMergeRules::MergeSlot::Second:
                PlaceGearInSlot(gear, sprite, screen->_slot2.Get(), _slot2, Slot2Prefix);
                select(screen->_slot2.Get());
                // From Epic upwards slot 3 is switched off, so two gears can complete the set and
                // the preview is tried here. Below Epic it waits for the third gear.
                if (GearItemHelper::FromStringToEnumRarity(_slot1.gear.gearRarity) >= GearRarityType::Epic && AreSlotsReadyForMerge())
                    co_await PerformGearMergePreview(cancellationToken);
                break;
            case GearMergeRules::MergeSlot::Third:
                PlaceGearInSlot(gear, sprite, screen->_slot3.Get(), _slot3, Slot3Prefix);
                select(screen->_slot3.Get());
                if (AreSlotsReadyForMerge()) co_await PerformGearMergePreview(cancellationToken);
                break;
            case GearMergeRules::MergeSlot::None: break;
        }
    }
    RegisterButtons();
}

// The slots are emptied as well, because the gears in them belong to the category being left.
void GameStateMergeGear::ChangeCategory(int step) {
    ClearAllSlots();
    CleanUp();
    // Adding the count keeps the sum from going negative before the modulo: stepping back from 0
    // gives (0 - 1 + 7) % 7 = 6, and stepping forward from 6 gives (6 + 1 + 7) % 7 = 0.
    const int next = (static_cast<int>(*context().gearType) + step + GearTypeCount) % GearTypeCount;
    *context().gearType = static_cast<GearType>(next);
    InstantiateGearsOfSelectedType();
}

// Cycles Level, Rarity, ElementType and back to Level. Unlike a category change it keeps the
// slots, since the same gears are merely listed in another order.
void GameStateMergeGear::ChangeSort() {
    CleanUp();
    const char* label = nullptr;
    switch (_gearSortingType) {
        case GearSortingType::Level:
            _gearSortingType = GearSortingType::Rarity;
            label = "INVENTORY.SCREEN_SORT.BY.RARITY";
            break;
        case GearSortingType::Rarity:
            _gearSortingType = GearSortingType::ElementType;
            label = "INVENTORY.SCREEN_SORT.BY.ELEMENT";
            break;
        default:
            _gearSortingType = GearSortingType::Level;
            label = "INVENTORY.SCREEN_SORT.BY.LEVEL";
            break;
    }
    if (auto* screen = _screen.Get()) screen->SetGearSortText(Localize(label));
    InstantiateGearsOfSelectedType();
    // The rebuilt tiles carry none of the earlier lock marks, so these are worked out again from
    // the gear in slot 1.
    if (_slot1.Filled()) MarkIncompatibleGears(_slot1.gear);
}

// Rebuilds the grid from the loaded assets of owned gear. It destroys the old tiles first, so
// repeated calls do not show an item twice.
void GameStateMergeGear::InstantiateGearsOfSelectedType() {
    CleanUp();
    const auto& owned = _deps.gearAssets->GetOwnedRewardGearLoadedAssets();
    if (owned.Count() == 0) return;
    std::vector<GearWithSprite> items;
    for (const auto& [gear, sprite] : owned) items.emplace_back(gear, sprite);
    items = SortGear(std::move(items), _gearSortingType);
    auto* screen = _screen.Get();
    auto* grid = screen ? screen->_gridLayoutGroup.Get() : nullptr;
    if (!grid) return;
    UpdateCategoryIcons();
    const GearType category = *context().gearType;
    const std::string slotText = GearItemHelper::FromEnumToStringGearType(category);
    const std::string equipped = _deps.equippedId->Invoke(PlayerStateGetEquippedGearIdRequest{category}).gearId;
    for (const auto& [gear, sprite] : items) {
        // The equipped gear is left out, so it cannot be picked for a merge by hand.
        if (gear.gearType != slotText || gear.id == equipped) continue;
        auto* tile = InstantiateTile(grid, gear, sprite.Get(), InventoryPrefix);
        // The entry is added even if no tile could be made; the code that walks this list checks
        // the reference before using it.
        _instantiatedGearComponents.emplace_back(gear, platform::ObjectRef<RewardGearComponent>(tile));
    }
    RegisterButtons();
}

void GameStateMergeGear::UpdateCategoryIcons() {
    auto* screen = _screen.Get();
    if (!screen) return;
    for (int type = 0; type < GearTypeCount; ++type) {
        const auto category = static_cast<GearType>(type);
        screen->SetOpacity(category, category == *context().gearType ? 1.0f : CHARACTER_SCREEN_UNSELECTED_CATEGORY);
    }
}

// Creates one tile for the grid, a slot, the result or a merge-all window; the prefix decides the
// differences. Returns null without a screen, prefab or parent.
RewardGearComponent* GameStateMergeGear::InstantiateTile(platform::Transform* parent, const PlayerStateGearData& gear,
                                                         platform::Sprite* sprite, const std::string& prefix) {
    auto* screen = _screen.Get();
    auto* prefab = screen ? screen->_rewardGearComponentPrefab.Get() : nullptr;
    if (!prefab || !parent) return nullptr;
    auto* tile = platform::Instantiate(prefab, parent, false);
    tile->gameObject()->SetActive(true);
    const GearRarityType rarity = GearItemHelper::FromStringToEnumRarity(gear.gearRarity);
    tile->SetSpriteType(rarity);
    tile->SetGearTier(gear.gearTier, rarity);
    // The result tile shows level 1 whatever level the gear record holds; the other tiles show the
    // gear's own level.
    const int32_t level = prefix == ResultPrefix ? 1 : gear.gearLevel;
    tile->SetLevelText(LocXFormatter::Format("LEVEL.GEAR.REWARD", Localize("LEVEL.GEAR.REWARD"), level));
    // Weapons are given no element icon.
    if (!GearItemHelper::IsWeapon(gear.gearType))
        tile->SetElementTypeImage(GearItemHelper::FromStringToEnumGearElementType(gear.gearElementType));
    tile->InstantiateRewardGearAsset(sprite);
    tile->SetButtonName(prefix + gear.id);
    if (prefix != InventoryPrefix) tile->SetTopImage(nullptr);
    // Inventory tiles get the select sound, while slot and merge-all tiles get the deselect sound.
    // The result tile keeps the sound set on the prefab.
    if (auto* player = ClickSoundOf(tile->gameObject())) {
        if (prefix == InventoryPrefix) player->SetSoundId(AudioNames::ITEM_MERGE_SELECT);
        else if (prefix != ResultPrefix) player->SetSoundId(AudioNames::ITEM_MERGE_DESELECT);
    }
    return tile;
}

// Replaces whatever the slot held. The gear is recorded even when no tile could be created, so the
// merge logic does not depend on the visuals.
void GameStateMergeGear::PlaceGearInSlot(const PlayerStateGearData& gear, platform::Sprite* sprite, platform::GameObject* slotObject,
                                         Slot& slot, const std::string& prefix) {
    ClearSlot(slot, slotObject);
    auto* tile = InstantiateTile(slotObject ? slotObject->transform() : nullptr, gear, sprite, prefix);
    slot.gear = gear;
    slot.tile = platform::ObjectRef<RewardGearComponent>(tile);
    // The first gear sets the terms for the rest: tiles that cannot be merged with it are locked,
    // and slot 3 stays active only below Epic.
    if (prefix == Slot1Prefix) {
        MarkIncompatibleGears(gear);
        if (auto* screen = _screen.Get())
            screen->SetSlot3Active(GearItemHelper::FromStringToEnumRarity(gear.gearRarity) < GearRarityType::Epic);
    }
}

// Resets the slot's data even if the screen or slot object is gone; the visual part needs both.
void GameStateMergeGear::ClearSlot(Slot& slot, platform::GameObject* slotObject) {
    if (auto* tile = slot.tile.Get()) platform::Object::Destroy(tile->gameObject());
    slot = Slot{};
    auto* screen = _screen.Get();
    if (!slotObject || !screen) return;
    // Also removes children that the slot's own tile reference does not cover.
    DestroyChildren(slotObject->transform());
    // Clearing slot 1 lifts the lock and selection marks from the grid, as they were relative to
    // its gear. Clearing the result slot hides the preview panel.
    if (slotObject == screen->_slot1.Get()) ClearAllGearVisualIndicators();
    if (slotObject == screen->_resultSlot.Get()) screen->ShowGearPreview(false);
}

void GameStateMergeGear::ClearAllSlots() {
    auto* screen = _screen.Get();
    if (!screen) return;
    ClearSlot(_slot1, screen->_slot1.Get());
    ClearSlot(_slot2, screen->_slot2.Get());
    ClearSlot(_slot3, screen->_slot3.Get());
    ClearSlot(_resultGear, screen->_resultSlot.Get());
}

// Only adds locks and leaves other overlays alone. Old locks go away when slot 1 is cleared, which
// PlaceGearInSlot does before calling this.
void GameStateMergeGear::MarkIncompatibleGears(const PlayerStateGearData& selection) {
    auto* screen = _screen.Get();
    if (!screen) return;
    for (const auto& [gear, tile] : _instantiatedGearComponents) {
        if (gear.id == selection.id || GearMergeRules::IsMergePartner(selection, gear)) continue;
        if (auto* live = tile.Get()) live->SetTopImage(screen->_lockedGear.Get());
    }
}

void GameStateMergeGear::ClearAllGearVisualIndicators() {
    for (const auto& entry : _instantiatedGearComponents)
        if (auto* tile = entry.second.Get()) tile->SetTopImage(nullptr);
}

// Stops at the first match, which relies on gear ids being unique. If the gear has no tile in the
// current grid, nothing happens.
void GameStateMergeGear::ClearSelectionForGear(const std::string& id) {
    for (const auto& [gear, tile] : _instantiatedGearComponents) {
        if (gear.id != id) continue;
        if (auto* live = tile.Get()) live->SetTopImage(nullptr);
        return;
    }
}

bool GameStateMergeGear::IsGearAlreadySelected(const std::string& id) const {
    for (const Slot* slot : {&_slot1, &_slot2, &_slot3})
        if (slot->Filled() && slot->gear.id == id) return true;
    return false;
}

// Keeps slot order, so the gear from slot 1 comes first. The preview and the merge use that first
// entry as the old gear to compare the result with.
std::vector<PlayerStateGearData> GameStateMergeGear::FilledSlots() const {
    std::vector<PlayerStateGearData> filled;
    for (const Slot* slot : {&_slot1, &_slot2, &_slot3})
        if (slot->Filled()) filled.push_back(slot->gear);
    return filled;
}

bool GameStateMergeGear::AreSlotsReadyForMerge() const { return GearMergeRules::AreGearsCompatibleForMerge(FilledSlots()); }

// Null when the gear is not among the loaded owned assets. The pointer does not own the sprite.
platform::Sprite* GameStateMergeGear::SpriteOf(const PlayerStateGearData& gear) const {
    const auto* sprite = _deps.gearAssets->GetOwnedRewardGearLoadedAssets().Find(gear);
    return sprite ? sprite->Get() : nullptr;
}

// Loads the sprite for the merged gear, and falls back to the first source's sprite if none is
// found, so the result tile still has a picture where possible.
platform::Task<platform::ObjectRef<platform::Sprite>> GameStateMergeGear::ResultSprite(const PlayerStateGearData& first,
                                                                                      const PlayerStateGearData& result,
                                                                                      platform::CancellationToken cancellationToken) {
    auto sprite = co_await _deps.gearAssets->LoadGearSpriteForPreview(result.gearAssetId, result.gearRarity, result.gearElementType,
                                                                     result.gearType, cancellationToken);
    if (sprite.IsNull()) sprite = platform::ObjectRef<platform::Sprite>(SpriteOf(first));
    co_return sprite;
}

// Works out the result and shows it in the result slot, for both the preview and the real merge;
// it does not touch the inventory. The sources are taken by value so that they outlive the
// suspension. Returns nothing for empty or incompatible sources or a missing screen.
platform::Task<std::optional<PlayerStateGearData>> GameStateMergeGear::PlaceMergeResult(std::vector<PlayerStateGearData> sources,
                                                                                        platform::CancellationToken cancellationToken) {
    auto* screen = _screen.Get();
    if (sources.empty() || !screen) co_return std::nullopt;
    // Done before the compatibility check, so an earlier result tile does not stay visible when
    // the new set cannot be merged.
    DestroyChildren(TransformOf(screen->_resultSlot));
    if (!GearMergeRules::AreGearsCompatibleForMerge(sources)) co_return std::nullopt;
    const auto result = GearMergeRules::CreateMergeResult(sources);
    auto sprite = co_await ResultSprite(sources[0], result, cancellationToken);
    // The screen may have gone while the sprite was loading. The result is still returned then,
    // and a real merge goes on to update the inventory.
    if (auto* live = _screen.Get()) PlaceGearInSlot(result, sprite.Get(), live->_resultSlot.Get(), _resultGear, ResultPrefix);
    co_return result;
}

platform::Task<> GameStateMergeGear::PerformGearMergePreview(platform::CancellationToken cancellationToken) {
    const auto sources = FilledSlots();
    const auto result = co_await PlaceMergeResult(sources, cancellationToken);
    auto* screen = _screen.Get();
    // A result also guarantees that sources is not empty, which the access to its first entry
    // relies on.
    if (!result || !screen) co_return;
    SetPreviewGearInfo(sources[0], *result);
    screen->ShowGearPreview(true);
}

void GameStateMergeGear::SetPreviewGearInfo(const PlayerStateGearData& oldGear, const PlayerStateGearData& newGear) {
    auto* screen = _screen.Get();
    if (!screen) return;
    // Stays empty when there is no gear data source; the numbers are shown all the same.
    std::string name;
    if (_deps.gearDataSource)
        name = Localize(GearItemHelper::GetTitleKeyForGear(_deps.gearDataSource->GetData(newGear.gearAssetId), newGear.gearRarity,
                                                           newGear.gearElementType));
    screen->SetGearPreviewData(std::to_string(_rules.GetBaseValueForGear(oldGear).first),
                               std::to_string(_rules.GetBaseValueForGear(newGear).first),
                               std::to_string(_rules.GetMaxLevelForGear(oldGear)), std::to_string(_rules.GetMaxLevelForGear(newGear)),
                               name, GearItemHelper::IsWeapon(newGear.gearType));
}

// Runs a whole manual merge: block input, merge, wait for a press, then refresh and rebuild. The
// assets must be reloaded before the grid is rebuilt at the end, or it would still list the
// consumed gears and miss the new one.
platform::Task<> GameStateMergeGear::PerformGearMerge(platform::CancellationToken cancellationToken) {
    // Copied out of the slots up front, so the merge works on a fixed list.
    auto sources = FilledSlots();
    PlaySound(AudioNames::ITEM_MERGE, cancellationToken);
    if (auto* screen = _screen.Get()) screen->SetInteractable(false);
    co_await PerformGearMergeWithItems(std::move(sources), cancellationToken);
    co_await WaitForPress(cancellationToken);
    co_await RefreshGearAssets(cancellationToken);
    ClearAllSlots();
    if (auto* screen = _screen.Get()) co_await screen->PlayMergeAnimationReset(cancellationToken);
    if (auto* screen = _screen.Get()) screen->SetInteractable(true);
    InstantiateGearsOfSelectedType();
}

// Carries out the merge for the given gears. If no result can be placed it returns before
// reporting or changing anything.
platform::Task<> GameStateMergeGear::PerformGearMergeWithItems(std::vector<PlayerStateGearData> sources,
                                                              platform::CancellationToken cancellationToken) {
    const auto placed = co_await PlaceMergeResult(sources, cancellationToken);
    if (!placed) co_return;
    const PlayerStateGearData result = *placed;
    if (auto* live = _screen.Get()) {
        // The preview panel is hidden, but its data is filled in again for the old and the new
        // gear.
        live->ShowGearPreview(false);
        SetPreviewGearInfo(sources[0], result);
    }

    AnalyticsReportEventRequest merged;
    merged.eventName = "gear merged";
    merged.properties["source"] = std::string("gear merge");
    merged.properties["is_new"] = true;
    // Numbers the keys by slot order from 0, so three sources yield source_gear_0_id up to
    // source_gear_2_id, along with their rarities and tiers.
    for (size_t i = 0; i < sources.size(); ++i) {
        const std::string index = std::to_string(i);
        merged.properties["source_gear_" + index + "_id"] = sources[i].id;
        merged.properties["source_gear_" + index + "_rarity"] = sources[i].gearRarity;
        merged.properties["source_gear_" + index + "_tier"] = sources[i].gearTier;
    }
    merged.properties["merge_gear_result_id"] = result.id;
    merged.properties["merge_gear_result_rarity"] = result.gearRarity;
    merged.properties["merge_gear_result_tier"] = result.gearTier;
    _deps.report->Invoke(merged);

    // The inventory is changed before the animation starts, so cancelling the animation does not
    // undo or halve the merge.
    for (const auto& source : sources) _deps.removeGear->Invoke(PlayerStateRemoveGearDataRequest{source});
    _deps.addGear->Invoke(PlayerStateAddGearDataRequest{result});
    _deps.questTracking->Publish(QuestTrackingMessage{QuestTrackingMessage::QuestEventType::EquipmentMerged, 1, 0});

    AnalyticsReportEventRequest rewarded;
    rewarded.eventName = "gear rewarded";
    rewarded.properties["source"] = std::string("gear merge result");
    rewarded.properties["gear_general_asset_id"] = result.gearAssetId;
    rewarded.properties["gear_rarity"] = result.gearRarity;
    rewarded.properties["gear_id"] = result.id;
    rewarded.properties["is_new"] = true;
    _deps.report->Invoke(rewarded);

    if (auto* live = _screen.Get()) co_await live->PlayMergeAnimation(cancellationToken);
}

// Polls the pointer and the Escape key directly instead of waiting for a button message, so a
// press anywhere counts and it works while the screen is not interactable. Cancellation ends the
// wait without an exception, and the caller carries on.
platform::Task<> GameStateMergeGear::WaitForPress(platform::CancellationToken cancellationToken) {
    co_await platform::SuppressCancellationThrow(platform::WaitUntil(
        [] { return platform::Input::PointerDown() || platform::Input::KeyDown(platform::KeyCode::Escape); }, cancellationToken));
}

// Brings the loaded assets in line with the inventory after gears were removed and added. The load
// comes last, once the dictionaries and the owned set have been renewed.
platform::Task<> GameStateMergeGear::RefreshGearAssets(platform::CancellationToken cancellationToken) {
    _deps.gearAssets->UpdateGearDictionaries();
    _deps.gearAssets->PopulateOwnedGearAssets();
    co_await _deps.gearAssets->TryLoadOwnedRewardGearAssetsAsync(cancellationToken);
}

// Plans a merge of the whole category and shows the gears it would use up. The inventory is not
// changed here; the plan is kept in _mergeAllPlan for PerformMergeAllAccept to carry out.
platform::Task<> GameStateMergeGear::ShowMergeAllPreview(platform::CancellationToken cancellationToken) {
    ClearAllSlots();
    const GearType category = *context().gearType;
    // The id of the equipped gear is handed to the planner along with the category.
    const std::string equipped = _deps.equippedId->Invoke(PlayerStateGetEquippedGearIdRequest{category}).gearId;
    _mergeAllPlan = GearMergeRules::CalculateMergeAllRecursive(_deps.playerState->GetGearData(), category, equipped);
    auto* screen = _screen.Get();
    if (!screen) co_return;
    if (_mergeAllPlan.gearsToMergeAll.empty()) {
        // With nothing to merge, a short text appears at the pointer's horizontal position. The
        // window stays closed and its flag is not set.
        TaskExtensions::Forget(screen->PlayNothingToMergeFlyText(GetUIClickPositionX(), cancellationToken),
                               ForgetContexts::GameStateMergeGear5);
        co_return;
    }
    ClearMergeAllPreview();
    auto* grid = screen->_mergeAllGridLayoutGroup.Get();
    if (!grid) co_return;
    const auto& owned = _deps.gearAssets->GetOwnedRewardGearLoadedAssets();
    for (const auto& gear : _mergeAllPlan.gearsToMergeAll) {
        platform::Sprite* sprite = nullptr;
        // Looks for the exact gear by id first. Failing that, the sprite of another owned gear
        // with the same asset, rarity and type is used.
        for (const auto& [ownedGear, ownedSprite] : owned)
            if (ownedGear.id == gear.id) {
                sprite = ownedSprite.Get();
                break;
            }
        if (!sprite)
            for (const auto& [ownedGear, ownedSprite] : owned)
                if (ownedGear.gearAssetId == gear.gearAssetId && ownedGear.gearRarity == gear.gearRarity &&
                    ownedGear.gearType == gear.gearType) {
                    sprite = ownedSprite.Get();
                    break;
                }
        // A gear without a sprite gets no tile, yet it remains in the plan and is consumed on
        // acceptance.
        if (sprite) InstantiateTile(grid, gear, sprite, MergeAllPreviewPrefix);
    }
    screen->ShowMergeAllWindow(true);
    RegisterButtons();
    // From here on ProcessUserInput handles only the window's two buttons, until one of them
    // clears the flag.
    _isMergeAllWindowOpen = true;
}

void GameStateMergeGear::ClearMergeAllPreview() {
    if (auto* screen = _screen.Get()) DestroyChildren(screen->_mergeAllGridLayoutGroup.Get());
}

// Carries out the stored plan: first the removals, then the new gears, then the animation and the
// result window. The inventory is complete before the first await.
platform::Task<> GameStateMergeGear::PerformMergeAllAccept(platform::CancellationToken cancellationToken) {
    PlaySound(AudioNames::MERGE_ALL, cancellationToken);
    if (auto* screen = _screen.Get()) screen->SetInteractable(false);
    for (const auto& gear : _mergeAllPlan.gearsToMergeAll) _deps.removeGear->Invoke(PlayerStateRemoveGearDataRequest{gear});
    for (const auto& gear : _mergeAllPlan.gearsToCreateMergeAll) {
        _deps.addGear->Invoke(PlayerStateAddGearDataRequest{gear});
        // One event for each created gear, so a plan that creates two gears counts as two merges.
        _deps.questTracking->Publish(QuestTrackingMessage{QuestTrackingMessage::QuestEventType::EquipmentMerged, 1, 0});
    }
    if (auto* screen = _screen.Get()) screen->ShowMergeAllWindow(false);
    ClearMergeAllPreview();
    if (auto* screen = _screen.Get()) co_await screen->PlayMergeAllAnimation(cancellationToken);
    // Has to precede ShowMergeAllResult, which finds the created gears' sprites by id in the
    // loaded assets.
    co_await RefreshGearAssets(cancellationToken);
    co_await ShowMergeAllResult(cancellationToken);
    if (auto* screen = _screen.Get()) screen->SetInteractable(true);
    InstantiateGearsOfSelectedType();
}

// Shows the created gears until the next press, then closes the window and empties its grid. Gears
// whose sprite is not loaded are left out of the display.
platform::Task<> GameStateMergeGear::ShowMergeAllResult(platform::CancellationToken cancellationToken) {
    auto* screen = _screen.Get();
    auto* grid = screen ? screen->_mergeAllResultGridLayoutGroup.Get() : nullptr;
    if (!grid) co_return;
    DestroyChildren(grid);
    const auto& owned = _deps.gearAssets->GetOwnedRewardGearLoadedAssets();
    for (const auto& gear : _mergeAllPlan.gearsToCreateMergeAll)
        for (const auto& [ownedGear, ownedSprite] : owned)
            if (ownedGear.id == gear.id) {
                if (auto* sprite = ownedSprite.Get()) InstantiateTile(grid, gear, sprite, MergeAllResultPrefix);
                break;
            }
    screen->ShowMergeAllResultWindow(true);
    RegisterButtons();
    co_await WaitForPress(cancellationToken);
    if (auto* live = _screen.Get()) {
        live->ShowMergeAllResultWindow(false);
        DestroyChildren(live->_mergeAllResultGridLayoutGroup.Get());
    }
}

// Converts the pointer's screen position into the UI root's coordinates and returns the horizontal
// part. Returns 0 if a handler, the root or the camera is missing, or if the root is not a
// RectTransform.
float GameStateMergeGear::GetUIClickPositionX() {
    if (!_deps.uiRoot || !_deps.uiCamera) return 0;
    auto root = _deps.uiRoot->Invoke(UIRootRequest{UIRootRequest::RootType::Camera}).rootTransform;
    auto camera = _deps.uiCamera->Invoke(UICameraRequest{}).camera;
    auto* rect = dynamic_cast<platform::RectTransform*>(root.Get());
    if (!rect || camera.IsNull()) return 0;
    return UiRectExtension::TransformScreenPosToUIPos(*rect, platform::Input::pointerPosition(), *camera.Get()).x;
}

// Destroys the inventory tiles only; slot tiles belong to ClearSlot. The list is emptied
// afterwards, so calling it again has no effect.
void GameStateMergeGear::CleanUp() {
    for (const auto& entry : _instantiatedGearComponents)
        if (auto* tile = entry.second.Get()) platform::Object::Destroy(tile->gameObject());
    _instantiatedGearComponents.clear();
}

}  // namespace quorvex
