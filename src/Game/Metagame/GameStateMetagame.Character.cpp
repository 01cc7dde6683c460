/*
 * Builds the character page and keeps it in step with the equipped gear. VirtualOnRunCharacter
 * creates the screen, loads the gear assets, makes the slot icons, draws the gear on the character
 * and may run a tutorial step; the remaining methods redraw parts of the page and also serve the
 * input handling. They share _characterScreen, which may vanish during any await, so code that
 * resumes looks the screen up again before touching it. _characterSystem holds the gear data,
 * while the methods here change how it looks.
 */
#include "Game/Metagame/GameStateMetagame.h"

#include <utility>

#include "Game/Character/ICharacterSystem.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Metagame/Screens/CharacterScreen.h"
#include "Metagame/TutorialSystem/IMetagameTutorialSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/GearItemHelper.h"
#include "Utils/LocXFormatter.h"
#include "Utils/Logging/GameLogger.h"
#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

using platform::CancellationToken;
using platform::ObjectRef;
using platform::Task;

namespace {

constexpr GearType AllGearTypes[] = {GearType::Headwear, GearType::Eyewear,  GearType::Chestwear, GearType::Handwear,
                                     GearType::Legwear,  GearType::Footwear, GearType::Weapon};

// Gone, or disposed and waiting for the end of the frame.
CharacterScreen* Live(const ObjectRef<CharacterScreen>& screen) {
    CharacterScreen* live = screen.Get();
    return live && !live->IsDestroyed() && !live->gameObject()->IsDestroyed() ? live : nullptr;
}

}  // namespace

CharacterScreen* GameStateMetagame::LiveCharacterScreen() const { return Live(_characterScreen); }

// Each await is followed by a fresh look at the screen, and the run ends quietly once it is gone.
Task<> GameStateMetagame::VirtualOnRunCharacter(CancellationToken token) {
    // Holds the state alive until the coroutine ends, even if the other owners let go during an
    // await.
    auto self = shared_from_this();
    if (!_gameScreenSystem || !_characterSystem) co_return;
    CharacterScreen* created = nullptr;
    try {
        created = _gameScreenSystem->CreateScreen<CharacterScreen>();
    } catch (const platform::Exception& error) {
        // A failed creation is logged and leaves the pointer null, which ends the run below.
        GameLogger::LogException(error);
    }
    // The local reference stays tied to the screen made by this run, even if _characterScreen is
    // later pointed at another one.
    const ObjectRef<CharacterScreen> screen = created;
    _characterScreen = screen;
    if (!screen.Get()) co_return;
    ActivateVisuals(MainScreenTo::ToCharacter);
    if (_gearAssetsSystem) {
        auto pending1 = _gearAssetsSystem->TryLoadOwnedRewardGearAssetsAsync(token);
        co_await std::move(pending1);
    }
    if (!Live(screen)) co_return;
    UpdatePlayerStats();

    const std::vector<InstantiatedGearData> equipped = _characterSystem->InitializeAllEquippedGear();
    _characterSystem->SetupEquippedGearUIComponents(equipped, [this, screen](const InstantiatedGearData& gear) {
        CharacterScreen* live = Live(screen);
        // With the page gone no icon can be made, so the gear goes back unchanged.
        if (!live) return gear;
        auto [type, made] = InstantiateRewardGearComponentPrefab(live->GetGridLayoutGroup(), gear.playerStateGearData, gear.sprite.Get(), true);
        live->SetEquipStatus(type, made.instantiatedGearComponent.Get(), true);
        HandleEquipStatusUpdate(gear.playerStateGearData, made.instantiatedGearComponent.Get(), true);
        return made;
    });
    // The redraw callback holds the state weakly, so storing it does not prolong the state's life;
    // once the state has gone, the callback hands back an already completed task.
    std::weak_ptr<GameStateMetagame> weak = weak_from_this();
    ICharacterSystem::RedrawSlot redraw = [weak](GearType gearType, CancellationToken slotToken) {
        auto hub = weak.lock();
        return hub ? hub->ChangeEquippedGearSprites(gearType, std::move(slotToken)) : Task<>::Completed();
    };
    Task<> visuals = _characterSystem->ProcessEquippedGearVisuals(std::move(redraw), token);
    co_await std::move(visuals);

    CharacterScreen* live = Live(screen);
    if (!live) co_return;
    live->RegisterAllButtons(true);
    UpdateLevelUpArrows();
    if (!_metagameTutorialSystem) co_return;
    IMetagameTutorialSystem::PageTutorial step = _metagameTutorialSystem->FetchCurrentCharacterTutorial();
    if (!step.hasTutorial) co_return;
    // The weapon slot is handed over before the sequence starts, so that the step has its target
    // from the beginning.
    _metagameTutorialSystem->InjectCharacterWeaponSlot(live->GetEquippedSlot(GearType::Weapon));
    if (step.sequence) {
        auto pending2 = step.sequence(token);
        co_await std::move(pending2);
    }
}

// Does nothing when there is no screen; there is nothing to wait for, hence the completed task.
Task<> GameStateMetagame::PrepareCharacterForOutroAnimation() {
    if (_gameScreenSystem && _characterScreen.Get()) _gameScreenSystem->DisposeScreen(ObjectRef<MenuScreen>(_characterScreen.Get()));
    return Task<>::Completed();
}

// Also refreshes the arrows, so callers that change gear need not call UpdateLevelUpArrows as
// well.
void GameStateMetagame::UpdatePlayerStats() {
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen || !_characterSystem) return;
    const auto [health, attack] = _characterSystem->GetPlayerStats();
    screen->UpdateScreenStatsText(health, attack);
    UpdateLevelUpArrows();
}

// Works in two modes. With the inventory open, the slot arrows are hidden and one arrow covers the
// inventory's gear type; otherwise each slot gets its own arrow and the inventory arrow and glow
// are switched off.
void GameStateMetagame::UpdateLevelUpArrows() {
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen || !_characterSystem) return;
    const ICharacterSystem::EquippedGears& equipped = _characterSystem->GetEquippedGears();
    // An empty slot counts as not upgradable, so its arrow is hidden without asking the character
    // system.
    auto canUpgrade = [&](GearType gearType) {
        const auto found = equipped.find(gearType);
        return found != equipped.end() && _characterSystem->CanGearBeUpgraded(found->second.playerStateGearData);
    };
    if (screen->GetIsInInventoryScreen()) {
        screen->HideAllLevelUpArrows();
        const GearType inventoryType = _characterSystem->GetInventoryGearType();
        screen->HandleInventoryLevelUpArrow(canUpgrade(inventoryType));
        screen->HandleEquippedGlow(inventoryType);
        return;
    }
    for (GearType gearType : AllGearTypes) screen->HandleLevelUpArrow(gearType, canUpgrade(gearType));
    screen->HandleInventoryLevelUpArrow(false);
    screen->HideEquippedGlow();
}

// Builds one gear icon under spawnLocation and returns it with the parsed gear type. Without a
// prefab or a parent the result still carries the record and sprite but a null component, so
// callers must check the component and not the pair.
std::pair<GearType, InstantiatedGearData> GameStateMetagame::InstantiateRewardGearComponentPrefab(platform::Transform* spawnLocation,
                                                                                                  const PlayerStateGearData& gearData,
                                                                                                  platform::Sprite* sprite, bool equipped) {
    const GearType gearType = GearItemHelper::FromStringToEnumGearType(gearData.gearType);
    const RewardGearComponent* prefab = _rewardGearComponentPrefab.Get();
    if (!prefab || !spawnLocation) return {gearType, InstantiatedGearData{gearData, nullptr, sprite}};
    RewardGearComponent* icon = platform::Instantiate(prefab, spawnLocation, false);
    icon->gameObject()->SetActive(true);
    const GearRarityType rarity = GearItemHelper::FromStringToEnumRarity(gearData.gearRarity);
    icon->SetSpriteType(rarity);
    UpdateGearLevelVisually(icon, gearData.gearLevel);
    // Weapons skip the element image.
    if (gearType != GearType::Weapon) icon->SetElementTypeImage(GearItemHelper::FromStringToEnumGearElementType(gearData.gearElementType));
    icon->InstantiateRewardGearAsset(sprite);
    HandleEquipStatusUpdate(gearData, icon, equipped);
    icon->SetGearTier(gearData.gearTier, rarity);
    // Registered again after the icon has received its button name, so that the new button is
    // among those the screen handles.
    if (CharacterScreen* screen = LiveCharacterScreen()) screen->RegisterAllButtons(true);
    return {gearType, InstantiatedGearData{gearData, icon, sprite}};
}

// Writes the new component back into the caller's list, which is how EmptyInventoryGrid later
// finds the tiles to destroy. A missing screen leaves the list as it was.
void GameStateMetagame::InstantiateUIComponentsForGears(std::vector<InstantiatedGearData>& gears) {
    CharacterScreen* screen = LiveCharacterScreen();
    if (!screen) return;
    for (InstantiatedGearData& gear : gears)
        gear.instantiatedGearComponent =
            InstantiateRewardGearComponentPrefab(screen->GetGridLayoutGroup(), gear.playerStateGearData, gear.sprite.Get(), false)
                .second.instantiatedGearComponent;
    screen->RegisterAllButtons(true);
}

void GameStateMetagame::UpdateGearLevelVisually(RewardGearComponent* component, int32_t gearLevel) {
    if (component) component->SetLevelText(GearLevelText(gearLevel));
}

// ProcessCharacterInput chooses its handler by the button's name, so an icon has to be renamed
// whenever its gear is put on or taken off.
void GameStateMetagame::HandleEquipStatusUpdate(const PlayerStateGearData& gearData, RewardGearComponent* component, bool equipped) {
    if (component && _characterSystem) component->SetButtonName(_characterSystem->GenerateGearButtonName(gearData.id, equipped));
}

// Taking gear off ends after the bookkeeping and the arrows, without an await. Putting it on goes
// further: it stores the gear, redraws the character and calls CheckSixthSecret before the arrows
// are refreshed.
Task<> GameStateMetagame::DoEquipActionUpdates(InstantiatedGearData gear, bool shouldEquip, GearType gearType, CancellationToken token) {
    auto self = shared_from_this();
    RewardGearComponent* icon = gear.instantiatedGearComponent.Get();
    if (CharacterScreen* screen = LiveCharacterScreen()) screen->SetEquipStatus(gearType, icon, shouldEquip);
    HandleEquipStatusUpdate(gear.playerStateGearData, icon, shouldEquip);
    _characterSystem->ProcessEquipAction(gearType, gear.playerStateGearData.id, shouldEquip);
    if (!shouldEquip) {
        UpdateLevelUpArrows();
        co_return;
    }
    // Has to come before the redraw, because ChangeEquippedGearSprites takes the gear to draw from
    // the equipped map.
    _characterSystem->SetEquippedGear(gearType, gear);
    auto pending3 = ChangeEquippedGearSprites(gearType, token);
    co_await std::move(pending3);
    if (!LiveCharacterScreen()) co_return;
    auto pending4 = _characterSystem->CheckSixthSecret(token);
    co_await std::move(pending4);
    UpdateLevelUpArrows();
}

Task<> GameStateMetagame::ChangeEquippedGearSprites(GearType gearType, CancellationToken token) {
    auto self = shared_from_this();
    const ObjectRef<CharacterScreen> screen = LiveCharacterScreen();
    if (!screen.Get() || !_characterSystem) co_return;
    const ICharacterSystem::EquippedGears& equipped = _characterSystem->GetEquippedGears();
    const auto found = equipped.find(gearType);
    // Nothing is worn in this slot, so it is cleared; for headwear the hair has to come back too,
    // since a hat may have hidden it.
    if (found == equipped.end()) {
        screen->DisableGearSlotOfType(gearType);
        if (gearType == GearType::Headwear) screen->EnableHair();
        co_return;
    }
    if (!_gearAssetsSystem) co_return;
    // A copy, because the map entry may change or disappear while the asset is loading.
    const PlayerStateGearData gear = found->second.playerStateGearData;
    auto loading = _gearAssetsSystem->LoadGearAsset(gear.id, gear.gearType, false, token);
    IGearAssetsSystem::LoadedGearAsset asset = co_await std::move(loading);
    CharacterScreen* live = Live(screen);
    // An asset without sprites leaves the slot drawn as it was.
    if (!live || !asset.sprites || asset.sprites->empty()) co_return;
    platform::RectTransform* drawn = live->UpdateGearTypeSprite(gearType, asset.sprites->front().Get());
    if (gearType == GearType::Headwear) {
        if (asset.isHairDisabled) live->DisableHair();
        else live->EnableHair();
    }
    if (gearType == GearType::Weapon) {
        // Position and scale come from the asset's setter; a weapon without one keeps the
        // placement it already has.
        if (const CharacterGearSetter* setter = asset.setter.Get()) {
            const auto [position, scale] = setter->GetCharacterGearData();
            CharacterScreen::UpdateWeaponPositionAndScale(drawn, position, scale.x, scale.y);
        }
    }
}

// Without a localization handler the key itself is shown, so a label is never blank for that
// reason.
std::string GameStateMetagame::LocalizeText(const std::string& key) {
    return _localizedStringHandler ? _localizedStringHandler->Invoke(LocalizedStringRequest(key)).localizedText : key;
}

// The label's format comes with the remote table: a broken one shows unfilled.
std::string GameStateMetagame::GearLevelText(int32_t gearLevel) {
    static constexpr const char* key = "LEVEL.GEAR.REWARD";
    return LocXFormatter::Format(key, LocalizeText(key), gearLevel);
}

}  // namespace quorvex
