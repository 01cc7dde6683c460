/*
 * Builds a player system by hand from one flat list of services. A fixture fills the list, the
 * parts are made from it one after another, and the system then takes both its own services and
 * the finished parts. Later parts are given earlier ones, so run and targeting come first, then
 * weapon, vitality and buffs. Weapon, vitality and buffs also get the same cancellation object,
 * the one held by the run.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Level/Powerups/LuckyChest/ILuckyChestSystem.h"
#include "Level/Run/Player/PlayerSystem.h"

namespace quorvex::playerfakes {

// Everything a player system and its parts are made of, in one list, for a fixture that builds
// the player by hand as the level scope builds it from its container: the system gets its own
// services and the parts, each part its own.
struct PlayerWiring {
    // A fixture that fills the list with plain braces does so by position, so a field inserted in
    // the middle shifts the values after it. One added at the end with an initialiser leaves such
    // lists as they are.
    platform::ObjectRef<platform::GameObject> playerPrefab;
    std::shared_ptr<IQuorvexSceneSystem> sceneSystem;
    std::shared_ptr<IPlayerCombatSystem> playerCombatSystem;
    std::shared_ptr<IPlayerCollectingSystem> playerCollectingSystem;
    std::shared_ptr<IPlayerCameraSystem> playerCameraSystem;
    std::shared_ptr<IPlayerPowerupSystem> playerPowerupSystem;
    std::shared_ptr<PlayerTargeting::GetEnemyListHandler> getEnemyListHandler;
    std::shared_ptr<IPowerupInitializerSystem> powerupInitializerSystem;
    std::shared_ptr<IPlayerStatsSystem> playerStatsSystem;
    std::shared_ptr<IPickupDropChestSystem> pickupDropChestSystem;
    std::shared_ptr<PlayerVitality::HapticHandler> hapticServiceActivateHandler;
    std::shared_ptr<PlayerVitality::CameraShakeHandler> cameraShakeServiceActivateHandler;
    std::shared_ptr<PlayerVitality::ParentOverriderHandler> parentOverriderHandler;
    std::shared_ptr<PlayerVitality::LiveChapterHandler> getLiveChapterHandler;
    std::shared_ptr<IStateStorage<LevelState>> stateStorage;
    std::shared_ptr<PlayerVitality::PlaySoundHandler> playSoundHandler;
    std::shared_ptr<PlayerVitality::BigSkillHandler> getCurrentEvolveUnlockedBigSkillHandler;
    std::shared_ptr<platform::ISubscriber<PowerupChosenMessage>> powerupChosenSubscriber;
    std::shared_ptr<platform::ISubscriber<GenericComponentCollectedMessage>> genericComponentCollectedSubscriber;
    std::shared_ptr<const ChapterConfiguration> chapterConfiguration;
    std::shared_ptr<IGameplayFreezeService> gameplayFreezeService;
    std::shared_ptr<const PickupItemsConfiguration> pickupItemsConfiguration;
    // The four fields from here down have empty initialisers, so a braced list can stop before
    // them; random and luckyChestSystem are then null pointers.
    platform::ObjectRef<WeaponSystemConfiguration> weaponSystemConfiguration{};
    platform::ObjectRef<GearPresentationConfiguration> gearConfig{};
    std::shared_ptr<IRandomSource> random{};
    std::shared_ptr<ILuckyChestSystem> luckyChestSystem{};
};

// The parts built in the scope's order, each from its share of the list.
inline PlayerSystem::Parts MakePlayerParts(const PlayerWiring& w) {
    PlayerSystem::Parts parts;
    // Run and targeting take no other part, so they can be made first. The later constructors
    // receive them dereferenced, which requires that they exist by then.
    parts.run = std::make_shared<PlayerRun>();
    parts.targeting = std::make_shared<PlayerTargeting>(w.getEnemyListHandler);
    PlayerWeaponSetup::Dependencies weapon;
    weapon.sceneSystem = w.sceneSystem;
    weapon.playerCombatSystem = w.playerCombatSystem;
    weapon.playerPowerupSystem = w.playerPowerupSystem;
    weapon.playerStatsSystem = w.playerStatsSystem;
    weapon.hapticServiceActivateHandler = w.hapticServiceActivateHandler;
    weapon.cameraShakeServiceActivateHandler = w.cameraShakeServiceActivateHandler;
    weapon.playSoundHandler = w.playSoundHandler;
    weapon.weaponSystemConfiguration = w.weaponSystemConfiguration;
    weapon.gearConfig = w.gearConfig;
    weapon.random = w.random;
    // The chest is optional: when it is null, onWeaponRegistered is left as constructed. Otherwise
    // the lambda holds its own shared pointer, so the chest lives at least as long as the callback
    // and does not depend on the list.
    if (auto luckyChest = w.luckyChestSystem) {
        weapon.onWeaponRegistered = [luckyChest](const WeaponPowerupData& data,
                                                 platform::ObjectRef<platform::Sprite> sprite,
                                                 platform::ObjectRef<platform::Sprite> evolutionSprite,
                                                 const std::string& name, const std::string& rarity) {
            luckyChest->SetWeaponData(data, sprite, evolutionSprite, name, rarity);
        };
    }
    // The move empties weapon, so this has to follow the last assignment to it, the callback
    // included.
    parts.weapon = std::make_shared<PlayerWeaponSetup>(std::move(weapon), *parts.targeting, parts.run->cancellation);
    // Takes the finished weapon part and the run. The braces fill Dependencies by position, so the
    // order here must match the order of its fields.
    parts.vitality = std::make_shared<PlayerVitality>(
        PlayerVitality::Dependencies{w.playerStatsSystem, w.playerCollectingSystem, w.hapticServiceActivateHandler,
                                     w.cameraShakeServiceActivateHandler, w.parentOverriderHandler,
                                     w.getLiveChapterHandler, w.stateStorage, w.playSoundHandler,
                                     w.getCurrentEvolveUnlockedBigSkillHandler},
        *parts.run, *parts.weapon, parts.run->cancellation);
    // Comes last because it takes the vitality part made just above.
    parts.buffs = std::make_shared<PlayerBuffs>(
        PlayerBuffs::Dependencies{w.playerStatsSystem, w.playerCameraSystem, w.powerupChosenSubscriber,
                                  w.genericComponentCollectedSubscriber, w.chapterConfiguration,
                                  w.gameplayFreezeService, w.pickupItemsConfiguration},
        *parts.run, *parts.vitality, parts.run->cancellation);
    return parts;
}

// The player system of the list, holding the parts made for it (they end with it).
inline std::unique_ptr<PlayerSystem> MakePlayerSystem(const PlayerWiring& w) {
    PlayerSystem::Dependencies own{
        w.playerPrefab,         w.sceneSystem,         w.playerCombatSystem,       w.playerCollectingSystem,
        w.playerCameraSystem,   w.playerPowerupSystem, w.powerupInitializerSystem, w.playerStatsSystem,
        w.pickupDropChestSystem};
    // The two arguments may be evaluated in either order. That does not matter, because the parts
    // are made from w and not from own, which is the one being moved.
    return std::make_unique<PlayerSystem>(std::move(own), MakePlayerParts(w));
}

}  // namespace quorvex::playerfakes
