/*
 * Handles the character page's buttons. ProcessCharacterInput picks a handler by the button's
 * name, and the handlers open the inventory, push the gear info or merge state, or change category
 * and sorting. A pushed state reports back through its context, which is read after the push has
 * been awaited. The handlers share the character system's gear maps, whose entries also hold the
 * inventory tiles, so the grid is emptied before it is filled for another category or sorting.
 */
#include "Game/Metagame/GameStateMetagame.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "Constants/ForgetContexts.h"
#include "Constants/MagicNumbers.h"
#include "Game/Character/ICharacterSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/GearMerge/GameStateGearInfo.h"
#include "Game/GearMerge/GameStateMergeGear.h"
#include "Metagame/Screens/CharacterScreen.h"
#include "Metagame/TutorialSystem/IMetagameTutorialSystem.h"
#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

constexpr GearType AllGearTypes[] = {GearType::Headwear, GearType::Eyewear,  GearType::Chestwear, GearType::Handwear,
                                     GearType::Legwear,  GearType::Footwear, GearType::Weapon};
constexpr const char* GearInfoSource = "from character gear button";

// substr stops at the end of the name, so a name shorter than the prefix compares unequal instead
// of reading past its end.
bool StartsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

// Wraps at both ends: forward from Weapon gives Headwear and back from Headwear gives Weapon. The
// casts need the enum values to run without gaps between those two, so a new gear type must be
// placed inside that range.
GearType NextCategory(GearType category, bool forward) {
    if (forward) return category == GearType::Weapon ? GearType::Headwear : static_cast<GearType>(static_cast<int32_t>(category) + 1);
    return category == GearType::Headwear ? GearType::Weapon : static_cast<GearType>(static_cast<int32_t>(category) - 1);
}

// Cycles Level, Rarity, ElementType and back to Level, pairing the new order with its label key.
// The default case closes the cycle and also catches any other value.
std::pair<GearSortingType, const char*> NextSorting(GearSortingType sorting) {
    switch (sorting) {
        case GearSortingType::Level: return {GearSortingType::Rarity, "INVENTORY.SCREEN_SORT.BY.RARITY"};
        case GearSortingType::Rarity: return {GearSortingType::ElementType, "INVENTORY.SCREEN_SORT.BY.ELEMENT"};
        default: return {GearSortingType::Level, "INVENTORY.SCREEN_SORT.BY.LEVEL"};
    }
}

// With both anchors at the middle and no offset, the icon sits in the centre of its parent
// whatever the parent's size. A null icon is ignored.
void AnchorAtMiddleCentre(RewardGearComponent* icon) {
    platform::RectTransform* rect = icon ? icon->rectTransform() : nullptr;
    if (!rect) return;
    rect->anchorMin = platform::Vector2{0.5f, 0.5f};
    rect->anchorMax = platform::Vector2{0.5f, 0.5f};
    rect->anchoredPosition = platform::Vector2{0.0f, 0.0f};
}

// Started with its cancellation ignored and not waited for.
void InBackground(Task<> task) { TaskExtensions::ForgetQuietly(std::move(task), ""); }

// The character page's tutorial step in the gear popup, when one is due, pointing at its equip button.
Task<> RunCharacterStep(std::shared_ptr<IMetagameTutorialSystem> tutorial, platform::Transform* equipButton, CancellationToken token) {
    IMetagameTutorialSystem::PageTutorial step = tutorial->FetchCurrentCharacterTutorial();
    if (!step.hasTutorial) co_return;
    tutorial->InjectCharacterEquipButton(equipButton);
    auto shown = step.sequence(std::move(token));
    co_await shown;
}

}  // namespace

// The hooks capture the tutorial system by shared pointer and not this state, so they stay valid
// if the state goes first. Without a tutorial system they are returned unset.
GameStateGearInfoContext::Tutorial GameStateMetagame::GearInfoTutorial() const {
    GameStateGearInfoContext::Tutorial hooks;
    std::shared_ptr<IMetagameTutorialSystem> tutorial = _metagameTutorialSystem;
    if (!tutorial) return hooks;
    hooks.isInputValid = [tutorial](const ButtonClickedMessage& click) { return tutorial->IsInputValid(click, {}); };
    hooks.processUserInput = [tutorial](const std::string& name) {
        TaskExtensions::Forget(tutorial->ProcessUserInput(name, {}), ForgetContexts::GameStateGearInfo3);
    };
    hooks.characterStep = [tutorial](platform::Transform* equipButton, CancellationToken token) {
        return RunCharacterStep(tutorial, equipButton, std::move(token));
    };
    return hooks;
}

// Returns false on every path, including for names it does not know. "unequipped" does not begin
// with "equipped", so the order of those two tests does not matter.
Task<bool> GameStateMetagame::ProcessCharacterInput(std::string inputButtonName, CancellationToken token) {
    auto self = shared_from_this();
    if (!_characterSystem || !LiveCharacterScreen()) co_return false;
    if (StartsWith(inputButtonName, "slot")) {
        auto pending1 = ProcessEmptySlotInput(std::move(inputButtonName), token);
        co_await std::move(pending1);
    } else if (StartsWith(inputButtonName, "unequipped")) {
        auto pending2 = ProcessOwnedGearInput(std::move(inputButtonName), token);
        co_await std::move(pending2);
    } else if (StartsWith(inputButtonName, "equipped")) {
        auto pending3 = ProcessEquippedGearInput(std::move(inputButtonName), token);
        co_await std::move(pending3);
    } else if (inputButtonName == "GoToEquipment") {
        auto pending4 = LiveCharacterScreen()->PlayInventoryToEquipmentAnimation(token);
        co_await std::move(pending4);
        // Emptied after the animation, so the tiles remain visible while the inventory moves away.
        EmptyInventoryGrid();
        if (CharacterScreen* screen = LiveCharacterScreen()) screen->ClearEquippedSlot();
        UpdateLevelUpArrows();
    } else if (inputButtonName == "NextItemCategory" || inputButtonName == "PreviousItemCategory") {
        auto pending5 = ProcessCategoryStep(inputButtonName == "NextItemCategory", token);
        co_await std::move(pending5);
    } else if (inputButtonName == "SortBy") {
        ProcessSortBy();
    } else if (inputButtonName == "GoToMerge") {
        auto pending6 = ProcessGoToMerge(token);
        co_await std::move(pending6);
    }
    co_return false;
}

// Opens the inventory for the type of the clicked slot. A name that yields no gear type is
// ignored.
Task<> GameStateMetagame::ProcessEmptySlotInput(std::string inputButtonName, CancellationToken token) {
    const std::optional<std::string> typeName = GearItemHelper::GetGearTypeFromEmptySlot(inputButtonName);
    if (!typeName) co_return;
    const GearType gearType = GearItemHelper::FromStringToEnumGearType(*typeName);
    CharacterScreen* screen = LiveCharacterScreen();
    platform::Transform* slot = screen->GetEquippedSlot(gearType);
    _characterSystem->HandleEmptySlotClick(*typeName);
    HighlightInventoryCategory();
    // The slot already holds an icon, so the inventory is not opened and just the stats are
    // refreshed.
    if (slot && slot->gameObject()->FindInChildren<RewardGearComponent>(true)) {
        UpdatePlayerStats();
        co_return;
    }
    // An empty record stands for "nothing equipped" here, as it does in FillInventoryGrid.
    _characterSystem->GetGearsOfType(*typeName, PlayerStateGearData{});
    // Indexing the map creates an empty list for a type without spare gear, which then simply
    // yields no tiles.
    InstantiateUIComponentsForGears(_characterSystem->GetOwnedButNotEquippedGears()[gearType]);
    IMetagameTutorialSystem::PageTutorial step;
    if (_metagameTutorialSystem) step = _metagameTutorialSystem->FetchCurrentCharacterTutorial();
    if (!step.hasTutorial) {
        // With no tutorial due, the animation runs alongside the updates. With one it is awaited
        // further down, so that the step points at a tile that has stopped moving.
        InBackground(screen->PlayEquipmentToInventoryAnimation(token));
        UpdateLevelUpArrows();
        UpdatePlayerStats();
        co_return;
    }
    auto pending7 = screen->PlayEquipmentToInventoryAnimation(token);
    co_await std::move(pending7);
    // The step points at the first weapon of the inventory; without one it runs without a target.
    const ICharacterSystem::OwnedGears& owned = _characterSystem->GetOwnedButNotEquippedGears();
    const auto weapons = owned.find(GearType::Weapon);
    RewardGearComponent* firstWeapon =
        weapons != owned.end() && !weapons->second.empty() ? weapons->second.front().instantiatedGearComponent.Get() : nullptr;
    if (firstWeapon) _metagameTutorialSystem->InjectCharacterTutorialGear(firstWeapon->transform());
    else GameLogger::LogWarning("[GameStateMetagame] The character tutorial has no weapon tile in the inventory to point at");
    if (step.sequence) {
        auto pending8 = step.sequence(token);
        co_await std::move(pending8);
    }
    UpdateLevelUpArrows();
    UpdatePlayerStats();
}

// Opens the info popup for an inventory tile and then acts on the answer in a fixed order: a main
// menu button first, then quitting, then equipping. The gear is looked up again after the popup,
// because its level may have changed meanwhile.
Task<> GameStateMetagame::ProcessOwnedGearInput(std::string inputButtonName, CancellationToken token) {
    const std::optional<std::string> gearId = GearItemHelper::GetGearDataFromButtonName(inputButtonName);
    if (!gearId) co_return;
    auto [record, gear] = _characterSystem->GetOwnedInstantiatedGear(*gearId);
    // Falls back to the equipped gear when the id has no inventory tile.
    if (!gear.instantiatedGearComponent.Get()) std::tie(record, gear) = _characterSystem->GetEquippedInstantiatedGear(*gearId);
    if (record.id.empty()) {
        GameLogger::LogWarning("[GameStateMetagame] No gear " + *gearId + " on the character page");
        co_return;
    }
    // Carries data both ways: mainButtonName, shouldQuit and shouldEquip are read through their
    // pointers once the push has finished.
    GameStateGearInfoContext context;
    *context.gearData = record;
    context.source = GearInfoSource;
    context.gearSprite = gear.sprite;
    context.isEquipped = false;
    context.tutorial = GearInfoTutorial();
    context.hub = CurrentHubReferences();
    LiveCharacterScreen()->HideInventory();
    if (_gameManager) {
        auto pending9 = _gameManager->EnqueuePushState<GameStateGearInfo>(context, token);
        co_await std::move(pending9);
    }

    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen) co_return;
    screen->ShowInventory();
    // Refreshed before the second lookup, which would otherwise return the record from before the
    // popup.
    _characterSystem->UpdateGearDictionaries();
    const auto [updatedRecord, updated] = _characterSystem->GetOwnedInstantiatedGear(*gearId);
    // A gear reached through the equipped fallback has no inventory tile to take its level.
    if (RewardGearComponent* icon = updated.instantiatedGearComponent.Get()) UpdateGearLevelVisually(icon, updatedRecord.gearLevel);
    else GameLogger::LogWarning("[GameStateMetagame] Gear " + *gearId + " has no inventory tile for its level");
    // A main menu button replaces the equip step altogether: the page passes it on and stops here.
    if (*context.mainButtonName) {
        auto pending10 = ProcessGeneralInput(**context.mainButtonName, token);
        co_await std::move(pending10);
        co_return;
    }
    if (*context.shouldQuit) {
        UpdatePlayerStats();
        co_return;
    }
    // If the gear is no longer found among the owned ones, as after the equipped fallback, the
    // data from before the popup is used.
    const InstantiatedGearData newGear = updatedRecord.id.empty() ? gear : updated;
    const GearType gearType = ConfiguredGearType(newGear.playerStateGearData);
    if (screen->IsGearAlreadyEquipped(gearType) && *context.shouldEquip) {
        // The old gear is fetched while it is still the equipped one; after the switch the type
        // belongs to the new gear.
        const std::string equippedId = _characterSystem->GetEquippedGearIdForType(gearType);
        const InstantiatedGearData oldGear = _characterSystem->GetEquippedInstantiatedGear(equippedId).second;
        _characterSystem->HandleGearSwitch(newGear.playerStateGearData, newGear, equippedId, gearType);
        screen->ClearEquippedSlot();
        PlaceEquippedIcon(newGear);
        // The old gear's update starts before the new gear's, so the slot is marked as taken off
        // first and as put on last.
        InBackground(DoEquipActionUpdates(oldGear, false, gearType, token));
        auto pending11 = DoEquipActionUpdates(newGear, true, gearType, token);
        co_await std::move(pending11);
        co_return;
    }
    _characterSystem->HandleGearEquip(newGear, gearType);
    screen->ClearEquippedSlot();
    PlaceEquippedIcon(newGear);
    auto pending12 = DoEquipActionUpdates(newGear, *context.shouldEquip, gearType, token);
    co_await std::move(pending12);
}

// The same button does two things. On the equipment view it opens the inventory for the gear's
// type; with the inventory already open it shows the info popup, where the gear can be taken off.
Task<> GameStateMetagame::ProcessEquippedGearInput(std::string inputButtonName, CancellationToken token) {
    const std::optional<std::string> gearId = GearItemHelper::GetGearDataFromButtonName(inputButtonName);
    if (!gearId) co_return;
    const auto [record, gear] = _characterSystem->GetEquippedInstantiatedGear(*gearId);
    if (record.id.empty()) {
        GameLogger::LogWarning("[GameStateMetagame] No equipped gear " + *gearId + " on the character page");
        co_return;
    }
    const GearType keptType = ConfiguredGearType(record);
    _characterSystem->SetInventoryGearType(keptType);
    HighlightInventoryCategory();
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen->GetIsInInventoryScreen()) {
        InBackground(screen->PlayEquipmentToInventoryAnimation(token));
        PlaceEquippedIcon(gear);
        // The equipped record is passed along here, where an empty slot passes a blank one.
        _characterSystem->GetGearsOfType(record.gearType, record);
        InstantiateUIComponentsForGears(_characterSystem->GetOwnedButNotEquippedGears()[GearItemHelper::FromStringToEnumGearType(record.gearType)]);
        UpdateLevelUpArrows();
        UpdatePlayerStats();
        co_return;
    }

    GameStateGearInfoContext context;
    *context.gearData = record;
    context.source = GearInfoSource;
    context.gearSprite = gear.sprite;
    context.isEquipped = true;
    context.tutorial = GearInfoTutorial();
    context.hub = CurrentHubReferences();
    // The tier sprite is taken from the existing icon; without an icon the context keeps its
    // default.
    if (const RewardGearComponent* icon = gear.instantiatedGearComponent.Get())
        context.gearTierSprite = icon->GetGearTierSprite(record.gearTier, GearItemHelper::FromStringToEnumRarity(record.gearRarity));
    screen->HideInventory();
    if (_gameManager) {
        auto pending13 = _gameManager->EnqueuePushState<GameStateGearInfo>(context, token);
        co_await std::move(pending13);
    }

    screen = LiveCharacterScreen();
    if (!screen) co_return;
    screen->ShowInventory();
    _characterSystem->UpdateGearDictionaries();
    const PlayerStateGearData updated = _characterSystem->GetEquippedInstantiatedGear(*gearId).first;
    if (!updated.id.empty()) {
        // The gear is drawn twice, as the inventory's equipped icon and in its slot, so a new
        // level has to be written to both.
        if (screen->GetEquippedIcon() && screen->GetEquippedIcon()->childCount() > 0)
            UpdateGearLevelVisually(screen->GetEquippedGearComponent(), updated.gearLevel);
        platform::Transform* slot = screen->GetEquippedSlot(keptType);
        if (slot && slot->childCount() > 0)
            UpdateGearLevelVisually(slot->GetChild(0)->gameObject()->GetComponent<RewardGearComponent>(), updated.gearLevel);
    }
    if (*context.mainButtonName) {
        auto pending14 = ProcessGeneralInput(**context.mainButtonName, token);
        co_await std::move(pending14);
        co_return;
    }
    if (*context.shouldQuit) {
        UpdatePlayerStats();
        co_return;
    }
    const ICharacterSystem::EquippedGears& equipped = _characterSystem->GetEquippedGears();
    const auto entry = equipped.find(keptType);
    // Without an entry or an icon there is nothing to take off.
    if (entry == equipped.end() || !entry->second.instantiatedGearComponent.Get()) co_return;
    // A copy, because it is used after HandleGearUnequip and by the background task, when the map
    // entry may be gone.
    const InstantiatedGearData unequipped = entry->second;
    _characterSystem->HandleGearUnequip(unequipped, keptType);
    screen->ClearEquippedSlot();
    InBackground(DoEquipActionUpdates(unequipped, false, keptType, token));
    screen->DisableGearSlotOfType(keptType);
    if (keptType == GearType::Headwear) screen->EnableHair();
    UpdatePlayerStats();
}

// Steps to the neighbouring gear type. The old type is read before it is overwritten, because the
// animation needs both ends of the move.
Task<> GameStateMetagame::ProcessCategoryStep(bool forward, CancellationToken token) {
    EmptyInventoryGrid();
    LiveCharacterScreen()->ClearEquippedSlot();
    const GearType remembered = _characterSystem->GetInventoryGearType();
    const GearType category = NextCategory(remembered, forward);
    _characterSystem->SetInventoryGearType(category);
    FillInventoryGrid(category);
    if (CharacterScreen* screen = LiveCharacterScreen()) {
        auto pending15 = screen->SelectCategoryAnimation(remembered, category, token);
        co_await std::move(pending15);
    }
}

void GameStateMetagame::ProcessSortBy() {
    EmptyInventoryGrid();
    const auto [sorting, labelKey] = NextSorting(_characterSystem->GetGearSortingType());
    // Stored before the grid is refilled, so that the list is fetched under the new order. From
    // Level, one click gives Rarity and its label.
    _characterSystem->SetGearSortingType(sorting);
    LiveCharacterScreen()->SetGearSortText(LocalizeText(labelKey));
    FillInventoryGrid(_characterSystem->GetInventoryGearType());
}

Task<> GameStateMetagame::ProcessGoToMerge(CancellationToken token) {
    auto pending16 = LiveCharacterScreen()->PlayInventoryToMergeAnimation(token);
    co_await std::move(pending16);
    // The type name is taken before the push, so the inventory returns to this category even if
    // the remembered type changes in the merge state.
    const std::string typeName = GearItemHelper::FromEnumToStringGearType(_characterSystem->GetInventoryGearType());
    GameStateMergeGearContext context;
    *context.gearType = _characterSystem->GetInventoryGearType();
    context.screenSystem = _gameScreenSystem;
    context.hub = CurrentHubReferences();
    if (_gameManager) {
        auto pending17 = _gameManager->EnqueuePushState<GameStateMergeGear>(context, token);
        co_await std::move(pending17);
    }
    // A different target screen ends the handler before the grid is rebuilt, since the character
    // page is being left.
    if (*context.screenToSwitch != ActiveScreen::Character) {
        auto pending18 = SwitchToScreen(*context.screenToSwitch, token);
        co_await std::move(pending18);
        co_return;
    }
    // The tiles are destroyed while the map still refers to them; updating the dictionaries first
    // could lose the references needed to find them.
    EmptyInventoryGrid();
    _characterSystem->UpdateGearDictionaries();
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen) co_return;
    auto pending19 = screen->PlayMergeToInventoryAnimation(token);
    co_await std::move(pending19);
    FillInventoryGrid(GearItemHelper::FromStringToEnumGearType(typeName));
}

// The current category gets full opacity and the others the dimmed value, so calling it again
// after a change of category also resets the previous one.
void GameStateMetagame::HighlightInventoryCategory() {
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen) return;
    const GearType category = _characterSystem->GetInventoryGearType();
    for (GearType gearType : AllGearTypes)
        screen->SetOpacity(gearType, gearType == category ? 1.0f : MagicNumbers::CHARACTER_SCREEN_UNSELECTED_CATEGORY);
}

// Destroys the tile objects before clearing the map, because the map holds the references used to
// find them. Clearing also invalidates references to its lists, so fetch a list again after this
// call.
void GameStateMetagame::EmptyInventoryGrid() {
    ICharacterSystem::OwnedGears& owned = _characterSystem->GetOwnedButNotEquippedGears();
    for (auto& [gearType, gears] : owned) {
        for (InstantiatedGearData& gear : gears)
            if (RewardGearComponent* icon = gear.instantiatedGearComponent.Get()) platform::Object::Destroy(icon->gameObject());
    }
    owned.clear();
}

// Expects an emptied grid. Equipped gear of the category goes into the separate icon, and its
// record is passed to GetGearsOfType; the tiles are then made from the owned but not equipped
// list.
void GameStateMetagame::FillInventoryGrid(GearType category) {
    const std::string typeName = GearItemHelper::FromEnumToStringGearType(category);
    const ICharacterSystem::EquippedGears& equipped = _characterSystem->GetEquippedGears();
    const auto found = equipped.find(category);
    if (found != equipped.end()) {
        const InstantiatedGearData shown = found->second;
        PlaceEquippedIcon(shown);
        _characterSystem->GetGearsOfType(typeName, shown.playerStateGearData);
    } else {
        _characterSystem->GetGearsOfType(typeName, PlayerStateGearData{});
    }
    InstantiateUIComponentsForGears(_characterSystem->GetOwnedButNotEquippedGears()[category]);
}

// Adds an icon without removing an earlier one, so callers that replace it call ClearEquippedSlot
// first.
void GameStateMetagame::PlaceEquippedIcon(const InstantiatedGearData& gear) {
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen) return;
    auto made = InstantiateRewardGearComponentPrefab(screen->GetEquippedIcon(), gear.playerStateGearData, gear.sprite.Get(), true);
    AnchorAtMiddleCentre(made.second.instantiatedGearComponent.Get());
}

// Prefers the type configured for the gear's asset over the one written in the player's record,
// which serves when there is no data source.
GearType GameStateMetagame::ConfiguredGearType(const PlayerStateGearData& gear) {
    if (!_gearDataSource) return GearItemHelper::FromStringToEnumGearType(gear.gearType);
    return GearItemHelper::FromStringToEnumGearType(_gearDataSource->GetData(gear.gearAssetId).gearType);
}

}  // namespace quorvex
