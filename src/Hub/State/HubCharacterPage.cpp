/*
 * Runs the hub's character page: it creates the screen, draws the equipped gear, and turns button
 * names into inventory, popup, sorting and merge steps. The character system holds the gear
 * records and remembers the open category and sorting; the tiles on screen are built from those
 * records and thrown away when the grid is emptied. ProcessInput is the entry for clicks and
 * checks for a live screen before it passes control on. Since the screen can vanish during an
 * await, the steps fetch it again afterwards, and coroutines that must outlast a wait hold the
 * hub's lifetime.
 */
#include "Hub/State/HubCharacterPage.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "Constants/ForgetContexts.h"
#include "Constants/MagicNumbers.h"
#include "Game/Character/ICharacterSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/GearMerge/GameStateGearInfo.h"
#include "Game/GearMerge/GameStateMergeGear.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Hub/Screens/CharacterScreen.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/GearItemHelper.h"
#include "Utils/LocXFormatter.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace quorvex {


using platform::CancellationToken;
using platform::ObjectRef;
using platform::Task;

namespace {

// Gone, or disposed and waiting for the end of the frame.
CharacterScreen* Live(const ObjectRef<CharacterScreen>& screen) {
    // A destroyed object can still resolve until the frame ends, and either the component or its
    // game object may carry the mark, so both are tested besides null.
    CharacterScreen* live = screen.Get();
    return live && !live->IsDestroyed() && !live->gameObject()->IsDestroyed() ? live : nullptr;
}

}  // namespace

// The host is kept as a reference, so it has to outlive this page.
HubCharacterPage::HubCharacterPage(Dependencies dependencies, IHubPageHost& host)
    : _deps(std::move(dependencies)), _host(host) {}

// May return a screen that is already marked as destroyed. Code that is about to change the screen
// uses LiveCharacterScreen instead.
CharacterScreen* HubCharacterPage::screen() const { return _characterScreen.Get(); }

CharacterScreen* HubCharacterPage::LiveCharacterScreen() const { return Live(_characterScreen); }

Task<> HubCharacterPage::Enter(CancellationToken token) {
    // Held in the coroutine frame to keep the hub, and with it this page, alive until the
    // coroutine ends, however long the awaits below take.
    auto hub = _host.HubLifetime();
    if (!_deps.gameScreenSystem || !_deps.characterSystem) co_return;
    CharacterScreen* created = nullptr;
    try {
        // A platform exception is logged and leaves the pointer null, so the page stays without a
        // screen and the entry ends quietly below.
        created = _deps.gameScreenSystem->CreateScreen<CharacterScreen>();
    } catch (const platform::Exception& error) {
        GameLogger::LogException(error);
    }
    // The local reference stays tied to the screen made by this entry. After each wait it is this
    // one that is checked, even if the member has come to refer to another screen by then.
    const ObjectRef<CharacterScreen> screen = created;
    _characterScreen = screen;
    if (!screen.Get()) co_return;
    _host.ActivateVisuals(MainScreenTo::ToCharacter);
    // The owned gear's assets are awaited before the equipped tiles are built. The screen may be
    // disposed during that wait, hence the check before it is filled.
    if (_deps.gearAssetsSystem) {
        auto pending1 = _deps.gearAssetsSystem->TryLoadOwnedRewardGearAssetsAsync(token);
        co_await std::move(pending1);
    }
    if (!Live(screen)) co_return;
    UpdatePlayerStats();

    const std::vector<InstantiatedGearData> equipped = _deps.characterSystem->InitializeAllEquippedGear();
    // The character system calls this back with a gear and takes the returned copy, which now
    // carries its tile. If the screen has gone, the gear comes back unchanged and no tile is made.
    _deps.characterSystem->SetupEquippedGearUIComponents(equipped, [this, screen](const InstantiatedGearData& gear) {
        CharacterScreen* live = Live(screen);
        if (!live) return gear;
        auto [type, made] = InstantiateRewardGearComponentPrefab(live->GetGridLayoutGroup(), gear.playerStateGearData, gear.sprite.Get(), true);
        live->SetEquipStatus(type, made.instantiatedGearComponent.Get(), true);
        HandleEquipStatusUpdate(gear.playerStateGearData, made.instantiatedGearComponent.Get(), true);
        return made;
    });
    // The redraw callback is handed to the character system, which could call it late. A weak
    // reference does not keep the hub alive through the callback, and a lock that fails turns the
    // redraw into a finished task instead of a call on a dead page.
    std::weak_ptr<void> weak = hub;
    ICharacterSystem::RedrawSlot redraw = [weak, this](GearType gearType, CancellationToken slotToken) {
        auto alive = weak.lock();
        return alive ? ChangeEquippedGearSprites(gearType, std::move(slotToken)) : Task<>::Completed();
    };
    Task<> visuals = _deps.characterSystem->ProcessEquippedGearVisuals(std::move(redraw), token);
    co_await std::move(visuals);

    CharacterScreen* live = Live(screen);
    if (!live) co_return;
    // Buttons are registered once the tiles and sprites are in place, and the arrows follow from
    // the equipped gear as it then stands.
    live->RegisterAllButtons(true);
    UpdateLevelUpArrows();
    if (!_host.metagameTutorialSystem()) co_return;
    IMetagameTutorialSystem::PageTutorial step = _host.metagameTutorialSystem()->FetchCurrentCharacterTutorial();
    if (!step.hasTutorial) co_return;
    // The tutorial gets the weapon slot before its sequence starts, because the sequence may need
    // it as a target.
    _host.metagameTutorialSystem()->InjectCharacterWeaponSlot(live->GetEquippedSlot(GearType::Weapon));
    if (step.sequence) {
        auto pending2 = step.sequence(token);
        co_await std::move(pending2);
    }
}

Task<> HubCharacterPage::PrepareForOutroAnimation() {
    // The reference itself is not reset. Later calls go through LiveCharacterScreen, which filters
    // out a screen that is being destroyed.
    if (_deps.gameScreenSystem && _characterScreen.Get())
        _deps.gameScreenSystem->DisposeScreen(ObjectRef<MenuScreen>(_characterScreen.Get()));
    return Task<>::Completed();
}

// Refreshes the level-up arrows as well as the numbers, so a caller that changes gear needs no
// separate call for them. Does nothing without a live screen or character system.
void HubCharacterPage::UpdatePlayerStats() {
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen || !_deps.characterSystem) return;
    const auto [health, attack] = _deps.characterSystem->GetPlayerStats();
    screen->UpdateScreenStatsText(health, attack);
    UpdateLevelUpArrows();
}

void HubCharacterPage::UpdateLevelUpArrows() {
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen || !_deps.characterSystem) return;
    const ICharacterSystem::EquippedGears& equipped = _deps.characterSystem->GetEquippedGears();
    // An empty slot counts as not upgradable, so its arrow is hidden rather than left as it was.
    auto canUpgrade = [&](GearType gearType) {
        const auto found = equipped.find(gearType);
        return found != equipped.end() && _deps.characterSystem->CanGearBeUpgraded(found->second.playerStateGearData);
    };
    // The two views of the screen use different arrows. In the inventory the slot arrows are
    // hidden and just the open category has an arrow and a glow; in the equipment view each slot
    // has its own arrow, and the inventory arrow and glow are cleared.
    if (screen->GetIsInInventoryScreen()) {
        screen->HideAllLevelUpArrows();
        const GearType inventoryType = _deps.characterSystem->GetInventoryGearType();
        screen->HandleInventoryLevelUpArrow(canUpgrade(inventoryType));
        screen->HandleEquippedGlow(inventoryType);
        return;
    }
    for (GearType gearType : AllGearTypes) screen->HandleLevelUpArrow(gearType, canUpgrade(gearType));
    screen->HandleInventoryLevelUpArrow(false);
    screen->HideEquippedGlow();
}

// Builds one gear tile under the given parent and returns it with the gear's type. The record and
// sprite are passed through unchanged, so the caller can store the result in place of the gear it
// started with.
std::pair<GearType, InstantiatedGearData> HubCharacterPage::InstantiateRewardGearComponentPrefab(platform::Transform* spawnLocation,
                                                                                                  const PlayerStateGearData& gearData,
                                                                                                  platform::Sprite* sprite, bool equipped) {
    const GearType gearType = GearItemHelper::FromStringToEnumGearType(gearData.gearType);
    const RewardGearComponent* prefab = _deps.rewardGearComponentPrefab.Get();
    // Without a prefab or a parent the result still carries the type, record and sprite, but a
    // null tile. Callers therefore have to accept a gear without a component.
    if (!prefab || !spawnLocation) return {gearType, InstantiatedGearData{gearData, nullptr, sprite}};
    RewardGearComponent* icon = platform::Instantiate(prefab, spawnLocation, false);
    icon->gameObject()->SetActive(true);
    const GearRarityType rarity = GearItemHelper::FromStringToEnumRarity(gearData.gearRarity);
    icon->SetSpriteType(rarity);
    UpdateGearLevelVisually(icon, gearData.gearLevel);
    // A weapon gets no element image; the other gear types take theirs from the record.
    if (gearType != GearType::Weapon) icon->SetElementTypeImage(GearItemHelper::FromStringToEnumGearElementType(gearData.gearElementType));
    icon->InstantiateRewardGearAsset(sprite);
    // The button name is built from the gear id and the equipped flag, and ProcessInput later
    // picks the handler by the start of such names. A tile with an outdated name would end up in
    // the wrong handler.
    HandleEquipStatusUpdate(gearData, icon, equipped);
    icon->SetGearTier(gearData.gearTier, rarity);
    if (CharacterScreen* screen = LiveCharacterScreen()) screen->RegisterAllButtons(true);
    return {gearType, InstantiatedGearData{gearData, icon, sprite}};
}

// Writes the new tiles back into the list it is given. Callers pass the character system's own
// list, which is how EmptyInventoryGrid later finds the tiles to destroy.
void HubCharacterPage::InstantiateUIComponentsForGears(std::vector<InstantiatedGearData>& gears) {
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen) return;
    for (InstantiatedGearData& gear : gears)
        gear.instantiatedGearComponent =
            InstantiateRewardGearComponentPrefab(screen->GetGridLayoutGroup(), gear.playerStateGearData, gear.sprite.Get(), false)
                .second.instantiatedGearComponent;
    screen->RegisterAllButtons(true);
}

void HubCharacterPage::UpdateGearLevelVisually(RewardGearComponent* component, int32_t gearLevel) {
    if (component) component->SetLevelText(GearLevelText(gearLevel));
}

void HubCharacterPage::HandleEquipStatusUpdate(const PlayerStateGearData& gearData, RewardGearComponent* component, bool equipped) {
    if (component && _deps.characterSystem)
        component->SetButtonName(_deps.characterSystem->GenerateGearButtonName(gearData.id, equipped));
}

// Takes the gear by value because callers may start this in the background and return, which would
// end the life of their own copy. Both directions update the slot's status, the tile's name and
// the stored equip state; equipping goes on to redraw the character.
Task<> HubCharacterPage::DoEquipActionUpdates(InstantiatedGearData gear, bool shouldEquip, GearType gearType, CancellationToken token) {
    auto hub = _host.HubLifetime();
    RewardGearComponent* icon = gear.instantiatedGearComponent.Get();
    if (CharacterScreen* screen = LiveCharacterScreen()) screen->SetEquipStatus(gearType, icon, shouldEquip);
    HandleEquipStatusUpdate(gear.playerStateGearData, icon, shouldEquip);
    _deps.characterSystem->ProcessEquipAction(gearType, gear.playerStateGearData.id, shouldEquip);
    // Unequipping stops here, without an await and without touching the sprite on the character.
    // The caller clears that slot itself when nothing replaces the gear.
    if (!shouldEquip) {
        UpdateLevelUpArrows();
        co_return;
    }
    _deps.characterSystem->SetEquippedGear(gearType, gear);
    // The slot is stored as equipped first, because the redraw looks the gear up in the equipped
    // map by type and would otherwise draw the previous state.
    auto pending3 = ChangeEquippedGearSprites(gearType, token);
    co_await std::move(pending3);
    if (!LiveCharacterScreen()) co_return;
    auto pending4 = _deps.characterSystem->CheckSixthSecret(token);
    co_await std::move(pending4);
    UpdateLevelUpArrows();
}

// Redraws one slot of the character from the equipped map. A missing entry turns the slot off, a
// present one loads its asset and shows the first sprite.
Task<> HubCharacterPage::ChangeEquippedGearSprites(GearType gearType, CancellationToken token) {
    auto hub = _host.HubLifetime();
    const ObjectRef<CharacterScreen> screen = LiveCharacterScreen();
    if (!screen.Get() || !_deps.characterSystem) co_return;
    const ICharacterSystem::EquippedGears& equipped = _deps.characterSystem->GetEquippedGears();
    const auto found = equipped.find(gearType);
    if (found == equipped.end()) {
        screen->DisableGearSlotOfType(gearType);
        // Headwear may have hidden the hair, so taking it off brings the hair back.
        if (gearType == GearType::Headwear) screen->EnableHair();
        co_return;
    }
    if (!_deps.gearAssetsSystem) co_return;
    // The record is copied because the equipped map may change during the load, which would leave
    // a reference or iterator into it stale.
    const PlayerStateGearData gear = found->second.playerStateGearData;
    auto loading = _deps.gearAssetsSystem->LoadGearAsset(gear.id, gear.gearType, false, token);
    IGearAssetsSystem::LoadedGearAsset asset = co_await std::move(loading);
    CharacterScreen* live = Live(screen);
    // If the screen went away during the load, or the asset has no sprites, the slot keeps its
    // present look.
    if (!live || !asset.sprites || asset.sprites->empty()) co_return;
    platform::RectTransform* drawn = live->UpdateGearTypeSprite(gearType, asset.sprites->front().Get());
    if (gearType == GearType::Headwear) {
        if (asset.isHairDisabled) live->DisableHair();
        else live->EnableHair();
    }
    // Weapons bring their own position and scale, applied to the rect that was just drawn. Without
    // a setter the rect keeps its placement.
    if (gearType == GearType::Weapon) {
        if (const CharacterGearSetter* setter = asset.setter.Get()) {
            const auto [position, scale] = setter->GetCharacterGearData();
            CharacterScreen::UpdateWeaponPositionAndScale(drawn, position, scale.x, scale.y);
        }
    }
}

std::string HubCharacterPage::LocalizeText(const std::string& key) {
    return _deps.localizedStringHandler
               ? _deps.localizedStringHandler->Invoke(LocalizedStringRequest(key)).localizedText
               : key;
}

// The label's format comes with the remote table: a broken one shows unfilled.
std::string HubCharacterPage::GearLevelText(int32_t gearLevel) {
    // The key serves both to look up the text and to name it to the formatter, so the two calls
    // always refer to the same entry.
    static constexpr const char* key = "LEVEL.GEAR.REWARD";
    return LocXFormatter::Format(key, LocalizeText(key), gearLevel);
}




namespace {

constexpr const char* GearInfoSource = "from character gear button";

// Taking a prefix longer than the name is harmless: substr then returns the whole name, and the
// comparison fails. For example, "slo" does not start with "slot".
bool StartsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

// Steps through the gear types as a ring. It relies on the enum values being consecutive with
// Headwear first and Weapon last: forward from Weapon gives Headwear, backward from Headwear gives
// Weapon, and other steps add or subtract 1. A type added at either end needs these tests changed
// too.
GearType NextCategory(GearType category, bool forward) {
    if (forward) return category == GearType::Weapon ? GearType::Headwear : static_cast<GearType>(static_cast<int32_t>(category) + 1);
    return category == GearType::Headwear ? GearType::Weapon : static_cast<GearType>(static_cast<int32_t>(category) - 1);
}

// Cycles Level, Rarity, ElementType and back to Level, giving each sorting together with its label
// key so that they cannot drift apart. The default case covers ElementType and any unexpected
// value.
std::pair<GearSortingType, const char*> NextSorting(GearSortingType sorting) {
    switch (sorting) {
        case GearSortingType::Level: return {GearSortingType::Rarity, "INVENTORY.SCREEN_SORT.BY.RARITY"};
        case GearSortingType::Rarity: return {GearSortingType::ElementType, "INVENTORY.SCREEN_SORT.BY.ELEMENT"};
        default: return {GearSortingType::Level, "INVENTORY.SCREEN_SORT.BY.LEVEL"};
    }
}

// With both anchors at 0.5 and a zero offset, the tile's anchor point sits in the middle of its
// parent whatever the parent's size.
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
    // Handed over before the sequence is created, so that the step has its target from the start.
    tutorial->InjectCharacterEquipButton(equipButton);
    auto shown = step.sequence(std::move(token));
    co_await shown;
}

}  // namespace

// Builds the callbacks through which the gear popup talks to the tutorial. Each one captures the
// shared pointer by value, so the tutorial system lives as long as the popup keeps them. Without a
// tutorial system the hooks stay empty.
GameStateGearInfoContext::Tutorial HubCharacterPage::GearInfoTutorial() const {
    GameStateGearInfoContext::Tutorial hooks;
    std::shared_ptr<IMetagameTutorialSystem> tutorial = _host.metagameTutorialSystem();
    if (!tutorial) return hooks;
    hooks.isInputValid = [tutorial](const ButtonClickedMessage& click) { return tutorial->IsInputValid(click, {}); };
    hooks.processUserInput = [tutorial](const std::string& name) {
        // The click is passed on without waiting, so the popup is not held up by the tutorial's
        // reaction.
        TaskExtensions::Forget(tutorial->ProcessUserInput(name, {}), ForgetContexts::GameStateGearInfo3);
    };
    hooks.characterStep = [tutorial](platform::Transform* equipButton, CancellationToken token) {
        return RunCharacterStep(tutorial, equipButton, std::move(token));
    };
    return hooks;
}

// Picks a handler by the button's name and awaits it. Gear and slot buttons carry an id or type
// after a prefix, the rest match exactly, and unknown names do nothing. The result is false on
// every path.
Task<bool> HubCharacterPage::ProcessInput(std::string inputButtonName, CancellationToken token) {
    auto hub = _host.HubLifetime();
    if (!_deps.characterSystem || !LiveCharacterScreen()) co_return false;
    if (StartsWith(inputButtonName, "slot")) {
        auto pending1 = ProcessEmptySlotInput(std::move(inputButtonName), token);
        co_await std::move(pending1);
    } else if (StartsWith(inputButtonName, "unequipped")) {
        // The prefix is compared from the first character, so an "unequipped" name never matches
        // "equipped", whatever the order of these tests.
        auto pending2 = ProcessOwnedGearInput(std::move(inputButtonName), token);
        co_await std::move(pending2);
    } else if (StartsWith(inputButtonName, "equipped")) {
        auto pending3 = ProcessEquippedGearInput(std::move(inputButtonName), token);
        co_await std::move(pending3);
    } else if (inputButtonName == "GoToEquipment") {
        // The animation finishes before the grid is emptied, so the tiles stay visible while the
        // inventory slides away. The screen is fetched again afterwards, as it may have gone
        // meanwhile.
        auto pending4 = LiveCharacterScreen()->PlayInventoryToEquipmentAnimation(token);
        co_await std::move(pending4);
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

// Opens the inventory on the category of an empty slot. It uses the screen without a test because
// ProcessInput has just checked it and nothing has been awaited since.
Task<> HubCharacterPage::ProcessEmptySlotInput(std::string inputButtonName, CancellationToken token) {
    const std::optional<std::string> typeName = GearItemHelper::GetGearTypeFromEmptySlot(inputButtonName);
    if (!typeName) co_return;
    const GearType gearType = GearItemHelper::FromStringToEnumGearType(*typeName);
    CharacterScreen* screen = LiveCharacterScreen();
    platform::Transform* slot = screen->GetEquippedSlot(gearType);
    _deps.characterSystem->HandleEmptySlotClick(*typeName);
    HighlightInventoryCategory();
    // If the slot turns out to hold a gear tile, the inventory is not opened and the stats are
    // refreshed instead.
    if (slot && slot->gameObject()->FindInChildren<RewardGearComponent>(true)) {
        UpdatePlayerStats();
        co_return;
    }
    // Nothing is equipped in this slot, so an empty record stands in for the equipped one. The
    // list filled by this call is read on the next line, where a type without an entry gives an
    // empty list.
    _deps.characterSystem->GetGearsOfType(*typeName, PlayerStateGearData{});
    InstantiateUIComponentsForGears(_deps.characterSystem->GetOwnedButNotEquippedGears()[gearType]);
    IMetagameTutorialSystem::PageTutorial step;
    if (_host.metagameTutorialSystem()) step = _host.metagameTutorialSystem()->FetchCurrentCharacterTutorial();
    // Without a tutorial step the animation runs on its own and the arrows update at once. With
    // one, the animation is awaited first, so the step points at tiles that have reached their
    // place.
    if (!step.hasTutorial) {
        InBackground(screen->PlayEquipmentToInventoryAnimation(token));
        UpdateLevelUpArrows();
        UpdatePlayerStats();
        co_return;
    }
    auto pending7 = screen->PlayEquipmentToInventoryAnimation(token);
    co_await std::move(pending7);
    // The step points at the first weapon of the inventory; without one it runs without a target.
    const ICharacterSystem::OwnedGears& owned = _deps.characterSystem->GetOwnedButNotEquippedGears();
    const auto weapons = owned.find(GearType::Weapon);
    RewardGearComponent* firstWeapon =
        weapons != owned.end() && !weapons->second.empty() ? weapons->second.front().instantiatedGearComponent.Get() : nullptr;
    if (firstWeapon) _host.metagameTutorialSystem()->InjectCharacterTutorialGear(firstWeapon->transform());
    else GameLogger::LogWarning("[GameStateMetagame] The character tutorial has no weapon tile in the inventory to point at");
    if (step.sequence) {
        auto pending8 = step.sequence(token);
        co_await std::move(pending8);
    }
    UpdateLevelUpArrows();
    UpdatePlayerStats();
}

// Opens the popup for a gear in the inventory and acts on the answer. The sequence is: hide the
// inventory, await the popup, show it again, read the gear afresh, then follow a navigation
// button, a quit or the equip choice.
Task<> HubCharacterPage::ProcessOwnedGearInput(std::string inputButtonName, CancellationToken token) {
    const std::optional<std::string> gearId = GearItemHelper::GetGearDataFromButtonName(inputButtonName);
    if (!gearId) co_return;
    auto [record, gear] = _deps.characterSystem->GetOwnedInstantiatedGear(*gearId);
    // If the inventory has no tile for this id, the gear is looked up among the equipped ones. An
    // id found in neither leaves the record empty, and the click is dropped with a warning.
    if (!gear.instantiatedGearComponent.Get())
        std::tie(record, gear) = _deps.characterSystem->GetEquippedInstantiatedGear(*gearId);
    if (record.id.empty()) {
        GameLogger::LogWarning("[GameStateMetagame] No gear " + *gearId + " on the character page");
        co_return;
    }
    // The popup's answer comes back through the context: mainButtonName, shouldQuit and
    // shouldEquip are held by pointer and are read here after the push has been awaited.
    GameStateGearInfoContext context;
    *context.gearData = record;
    context.source = GearInfoSource;
    context.gearSprite = gear.sprite;
    context.isEquipped = false;
    context.tutorial = GearInfoTutorial();
    context.hub = _host.CurrentHubReferences();
    LiveCharacterScreen()->HideInventory();
    if (_deps.gameManager) {
        auto pending9 = _deps.gameManager->EnqueuePushState<GameStateGearInfo>(context, token);
        co_await std::move(pending9);
    }

    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen) co_return;
    screen->ShowInventory();
    // The record fetched before the popup may be out of date, for instance in its level, so the
    // dictionaries are refreshed before the gear is read again by id.
    _deps.characterSystem->UpdateGearDictionaries();
    const auto [updatedRecord, updated] = _deps.characterSystem->GetOwnedInstantiatedGear(*gearId);
    // A gear reached through the equipped fallback has no inventory tile to take its level.
    if (RewardGearComponent* icon = updated.instantiatedGearComponent.Get()) UpdateGearLevelVisually(icon, updatedRecord.gearLevel);
    else GameLogger::LogWarning("[GameStateMetagame] Gear " + *gearId + " has no inventory tile for its level");
    // A main button chosen in the popup wins over the other answers. It goes to the host as
    // general input, and the equip step is skipped.
    if (*context.mainButtonName) {
        auto pending10 = _host.ProcessGeneralInput(**context.mainButtonName, token);
        co_await std::move(pending10);
        co_return;
    }
    if (*context.shouldQuit) {
        UpdatePlayerStats();
        co_return;
    }
    // Prefers the refreshed gear and falls back to the one found at the click when the inventory
    // no longer lists it.
    const InstantiatedGearData newGear = updatedRecord.id.empty() ? gear : updated;
    const GearType gearType = ConfiguredGearType(newGear.playerStateGearData);
    if (screen->IsGearAlreadyEquipped(gearType) && *context.shouldEquip) {
        // The old gear's id and data are copied before the switch, since afterwards the equipped
        // entry for this type belongs to the new gear.
        const std::string equippedId = _deps.characterSystem->GetEquippedGearIdForType(gearType);
        const InstantiatedGearData oldGear = _deps.characterSystem->GetEquippedInstantiatedGear(equippedId).second;
        _deps.characterSystem->HandleGearSwitch(newGear.playerStateGearData, newGear, equippedId, gearType);
        // PlaceEquippedIcon adds a tile and removes none, so the old one is cleared first.
        screen->ClearEquippedSlot();
        PlaceEquippedIcon(newGear);
        // Both updates write the status of the same slot. The old gear's unequip therefore starts
        // first; in the opposite order the slot could end up marked as empty.
        InBackground(DoEquipActionUpdates(oldGear, false, gearType, token));
        auto pending11 = DoEquipActionUpdates(newGear, true, gearType, token);
        co_await std::move(pending11);
        co_return;
    }
    _deps.characterSystem->HandleGearEquip(newGear, gearType);
    screen->ClearEquippedSlot();
    PlaceEquippedIcon(newGear);
    auto pending12 = DoEquipActionUpdates(newGear, *context.shouldEquip, gearType, token);
    co_await std::move(pending12);
}

// The same click means two things. In the equipment view it opens the inventory on the gear's
// category; with the inventory already open it shows the gear's popup and then, unless the player
// quits or navigates away, takes the gear off.
Task<> HubCharacterPage::ProcessEquippedGearInput(std::string inputButtonName, CancellationToken token) {
    const std::optional<std::string> gearId = GearItemHelper::GetGearDataFromButtonName(inputButtonName);
    if (!gearId) co_return;
    const auto [record, gear] = _deps.characterSystem->GetEquippedInstantiatedGear(*gearId);
    if (record.id.empty()) {
        GameLogger::LogWarning("[GameStateMetagame] No equipped gear " + *gearId + " on the character page");
        co_return;
    }
    // Worked out once from the record and reused after the popup, so the later steps act on the
    // slot that was clicked.
    const GearType keptType = ConfiguredGearType(record);
    _deps.characterSystem->SetInventoryGearType(keptType);
    HighlightInventoryCategory();
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen->GetIsInInventoryScreen()) {
        InBackground(screen->PlayEquipmentToInventoryAnimation(token));
        PlaceEquippedIcon(gear);
        // The equipped record goes along with the type, so the character system knows which gear
        // of this category is already shown in the equipped place.
        _deps.characterSystem->GetGearsOfType(record.gearType, record);
        InstantiateUIComponentsForGears(
            _deps.characterSystem
                ->GetOwnedButNotEquippedGears()[GearItemHelper::FromStringToEnumGearType(record.gearType)]);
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
    context.hub = _host.CurrentHubReferences();
    if (const RewardGearComponent* icon = gear.instantiatedGearComponent.Get())
        context.gearTierSprite = icon->GetGearTierSprite(record.gearTier, GearItemHelper::FromStringToEnumRarity(record.gearRarity));
    screen->HideInventory();
    if (_deps.gameManager) {
        auto pending13 = _deps.gameManager->EnqueuePushState<GameStateGearInfo>(context, token);
        co_await std::move(pending13);
    }

    // The earlier pointer may be dead after the popup, so the screen is looked up again and the
    // rest is dropped if it has gone.
    screen = LiveCharacterScreen();
    if (!screen) co_return;
    screen->ShowInventory();
    _deps.characterSystem->UpdateGearDictionaries();
    const PlayerStateGearData updated = _deps.characterSystem->GetEquippedInstantiatedGear(*gearId).first;
    // The equipped gear is shown twice, in the inventory's equipped place and in its slot on the
    // character, and both labels take the new level. Either tile may be absent, hence the child
    // counts.
    if (!updated.id.empty()) {
        if (screen->GetEquippedIcon() && screen->GetEquippedIcon()->childCount() > 0)
            UpdateGearLevelVisually(screen->GetEquippedGearComponent(), updated.gearLevel);
        platform::Transform* slot = screen->GetEquippedSlot(keptType);
        if (slot && slot->childCount() > 0)
            UpdateGearLevelVisually(slot->GetChild(0)->gameObject()->GetComponent<RewardGearComponent>(), updated.gearLevel);
    }
    if (*context.mainButtonName) {
        auto pending14 = _host.ProcessGeneralInput(**context.mainButtonName, token);
        co_await std::move(pending14);
        co_return;
    }
    if (*context.shouldQuit) {
        UpdatePlayerStats();
        co_return;
    }
    const ICharacterSystem::EquippedGears& equipped = _deps.characterSystem->GetEquippedGears();
    const auto entry = equipped.find(keptType);
    if (entry == equipped.end() || !entry->second.instantiatedGearComponent.Get()) co_return;
    // A copy, because unequipping may remove the map entry it comes from, while the background
    // update still needs the gear.
    const InstantiatedGearData unequipped = entry->second;
    _deps.characterSystem->HandleGearUnequip(unequipped, keptType);
    screen->ClearEquippedSlot();
    InBackground(DoEquipActionUpdates(unequipped, false, keptType, token));
    // The unequip branch of DoEquipActionUpdates does not redraw the character, so the slot and
    // the hair are reset here.
    screen->DisableGearSlotOfType(keptType);
    if (keptType == GearType::Headwear) screen->EnableHair();
    UpdatePlayerStats();
}

// Replaces the grid with the neighbouring category and then animates the change. The tiles are
// swapped first, so the new category is already in place while the animation runs.
Task<> HubCharacterPage::ProcessCategoryStep(bool forward, CancellationToken token) {
    EmptyInventoryGrid();
    LiveCharacterScreen()->ClearEquippedSlot();
    // Read before the new category is stored, because the animation needs both the one being left
    // and the one being entered.
    const GearType remembered = _deps.characterSystem->GetInventoryGearType();
    const GearType category = NextCategory(remembered, forward);
    _deps.characterSystem->SetInventoryGearType(category);
    FillInventoryGrid(category);
    if (CharacterScreen* screen = LiveCharacterScreen()) {
        auto pending15 = screen->SelectCategoryAnimation(remembered, category, token);
        co_await std::move(pending15);
    }
}

// Rebuilds the grid in the next sort order. The sorting is stored before the refill, since
// FillInventoryGrid does not pass it and leaves the ordering to the character system. From Level,
// one click stores Rarity and shows the label for INVENTORY.SCREEN_SORT.BY.RARITY.
void HubCharacterPage::ProcessSortBy() {
    EmptyInventoryGrid();
    const auto [sorting, labelKey] = NextSorting(_deps.characterSystem->GetGearSortingType());
    _deps.characterSystem->SetGearSortingType(sorting);
    LiveCharacterScreen()->SetGearSortText(LocalizeText(labelKey));
    FillInventoryGrid(_deps.characterSystem->GetInventoryGearType());
}

Task<> HubCharacterPage::ProcessGoToMerge(CancellationToken token) {
    auto pending16 = LiveCharacterScreen()->PlayInventoryToMergeAnimation(token);
    co_await std::move(pending16);
    // The category is remembered before the merge state runs, so the inventory reopens on it even
    // if the character system's category changes in between.
    const std::string typeName =
        GearItemHelper::FromEnumToStringGearType(_deps.characterSystem->GetInventoryGearType());
    GameStateMergeGearContext context;
    *context.gearType = _deps.characterSystem->GetInventoryGearType();
    context.screenSystem = _deps.gameScreenSystem;
    context.hub = _host.CurrentHubReferences();
    if (_deps.gameManager) {
        auto pending17 = _deps.gameManager->EnqueuePushState<GameStateMergeGear>(context, token);
        co_await std::move(pending17);
    }
    // The merge state can ask for another hub screen. In that case the page hands over to the host
    // and does not rebuild its inventory.
    if (*context.screenToSwitch != ActiveScreen::Character) {
        auto pending18 = _host.SwitchToScreen(*context.screenToSwitch, token);
        co_await std::move(pending18);
        co_return;
    }
    // Merging can change which gears exist, so the old tiles go and the dictionaries are refreshed
    // before the grid is filled again.
    EmptyInventoryGrid();
    _deps.characterSystem->UpdateGearDictionaries();
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen) co_return;
    auto pending19 = screen->PlayMergeToInventoryAnimation(token);
    co_await std::move(pending19);
    FillInventoryGrid(GearItemHelper::FromStringToEnumGearType(typeName));
}

// Dims the categories that are not open. All types are written on each call, so no earlier
// highlight is left behind.
void HubCharacterPage::HighlightInventoryCategory() {
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen) return;
    const GearType category = _deps.characterSystem->GetInventoryGearType();
    for (GearType gearType : AllGearTypes)
        screen->SetOpacity(gearType, gearType == category ? 1.0f : MagicNumbers::CHARACTER_SCREEN_UNSELECTED_CATEGORY);
}

void HubCharacterPage::EmptyInventoryGrid() {
    ICharacterSystem::OwnedGears& owned = _deps.characterSystem->GetOwnedButNotEquippedGears();
    for (auto& [gearType, gears] : owned) {
        // Destroys the whole game object, not just the component, and skips gears that never got a
        // tile.
        for (InstantiatedGearData& gear : gears)
            if (RewardGearComponent* icon = gear.instantiatedGearComponent.Get()) platform::Object::Destroy(icon->gameObject());
    }
    // The lists are dropped with their tiles. They are filled again by GetGearsOfType the next
    // time a category is shown.
    owned.clear();
}

// Fills the grid with the category's unequipped gears and puts the equipped one, if any, in its
// own place. The two steps at the end go together: GetGearsOfType prepares the list, and the tiles
// are then built from it.
void HubCharacterPage::FillInventoryGrid(GearType category) {
    const std::string typeName = GearItemHelper::FromEnumToStringGearType(category);
    const ICharacterSystem::EquippedGears& equipped = _deps.characterSystem->GetEquippedGears();
    const auto found = equipped.find(category);
    if (found != equipped.end()) {
        // Copied so that the calls below do not depend on an entry of a map the character system
        // owns and may change.
        const InstantiatedGearData shown = found->second;
        PlaceEquippedIcon(shown);
        _deps.characterSystem->GetGearsOfType(typeName, shown.playerStateGearData);
    } else {
        _deps.characterSystem->GetGearsOfType(typeName, PlayerStateGearData{});
    }
    InstantiateUIComponentsForGears(_deps.characterSystem->GetOwnedButNotEquippedGears()[category]);
}

void HubCharacterPage::PlaceEquippedIcon(const InstantiatedGearData& gear) {
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen) return;
    auto made = InstantiateRewardGearComponentPrefab(screen->GetEquippedIcon(), gear.playerStateGearData, gear.sprite.Get(), true);
    AnchorAtMiddleCentre(made.second.instantiatedGearComponent.Get());
}

// Takes the type from the gear's configuration, found by asset id, rather than from the player's
// saved record. Without a data source the record's own type is used.
GearType HubCharacterPage::ConfiguredGearType(const PlayerStateGearData& gear) {
    if (!_deps.gearDataSource) return GearItemHelper::FromStringToEnumGearType(gear.gearType);
    return GearItemHelper::FromStringToEnumGearType(_deps.gearDataSource->GetData(gear.gearAssetId).gearType);
}

}  // namespace quorvex
