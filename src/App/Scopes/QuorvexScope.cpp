/*
 * Composes one level: Configure checks the configuration, bundles it into a small struct of shared
 * parts and registers the level's systems, whose factories run only when something resolves them.
 * Each factory gathers its system's dependencies, asking with Resolve for what the level itself
 * provides and with TryResolve for most of what parent scopes may offer. Resolving the gameplay
 * system therefore pulls up the player, the enemies and the rest through their factories. Systems
 * that need an explicit Dispose are tracked by a lifetime object and disposed in reverse order of
 * building. In debugging sessions the finished container also gets a developer page, which is
 * removed when the scope is destroyed.
 */
#include "App/Scopes/QuorvexScope.h"

#include <functional>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/devpanel/DeveloperPanel.h"
#include "platform/messaging/AddBroker.h"

#include "AssetManagement/IAssetBundleService.h"
#include "Contracts/ICharacterStatsRequests.h"
#include "DataSource/Remote/IDataXConfigSystem.h"
#include "Level/Enemies/EnemyIntroSystem.h"
#include "Level/Enemies/EnemySpawnSystem.h"
#include "Level/Enemies/System/EnemySystem.h"
#include "Level/Enemies/WaveSystem.h"
#include "Level/Run/Camera/PlayerCameraSystem.h"
#include "Level/Run/Collecting/PlayerCollectingSystem.h"
#include "Level/Run/Drops/PlayerDropSystem.h"
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"
#include "Level/Run/GameplayFreezeService.h"
#include "Level/Run/MapChests/PickupDropChestSystem.h"
#include "Level/Run/Player/PlayerStatsSystem.h"
#include "Level/Run/Player/PlayerSystem.h"
#include "App/Scopes/QuorvexScopeDebugOptions.h"
#include "Level/Run/TimerSystem.h"
#include "Level/Run/Tutorial/QuorvexTutorialSystem.h"
#include "Level/Screens/Hud/QuorvexHudScreen.h"
#include "Level/Screens/LevelScreenRegistration.h"
#include "Level/Powerups/ActivePowerupComponent.h"
#include "Level/Powerups/IPowerupInitializerSystem.h"
#include "Level/Powerups/LuckyChest/LuckyChestSystem.h"
#include "Level/Powerups/PlayerPowerupSystem.h"
#include "Level/Powerups/PowerupInitializerSystem.h"
#include "Level/Powerups/QuorvexPauseSystem.h"
#include "Level/Weapons/PlayerCombatSystem.h"
#include "FlyText/FlyTextSystem.h"
#include "Messages/Level/Collecting.h"
#include "Messages/Level/Combat.h"
#include "Messages/Level/Powerups.h"
#include "Profiling/ITimingService.h"
#include "UI/IUIRootService.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/EngineSingletonRandomSource.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

// Services of the parent scopes: one they do not offer stays empty, and the system that needs it
// fails when it asks.
template <typename T>
void FromParents(IObjectResolver& r, std::shared_ptr<T>& out) {
    out = r.TryResolve<T>();
}

// The by-value counterpart of FromParents, for systems that take their handlers as constructor
// arguments instead of through a dependencies struct. An absent handler comes back as an empty
// pointer.
template <typename Request, typename Response>
std::shared_ptr<platform::IRequestHandler<Request, Response>> ParentHandler(IObjectResolver& r) {
    return r.TryResolve<platform::IRequestHandler<Request, Response>>();
}

// Disposes, last built first, the systems whose Dispose is not the container's disposable
// interface, so that their tasks end with the scope.
class LevelLifetime final : public platform::IDisposable {
public:
    // Only a weak pointer is stored, so tracking a system does not keep it alive. A system already
    // released by the time of disposal is skipped. T needs nothing but a Dispose method, which is
    // why the calls are stored as functions and not as a common base pointer.
    template <typename T>
    void Track(const std::shared_ptr<T>& system) {
        std::weak_ptr<T> weak = system;
        _disposals.emplace_back([weak] {
            if (auto live = weak.lock()) live->Dispose();
        });
    }
    // The list is moved out before anything runs, so a second call, or one made from inside a
    // system's Dispose, finds an empty list and no system is disposed twice. The clear puts the
    // moved-from vector into a known empty state. With the wave, enemy and gameplay systems
    // tracked in that order, the calls go to gameplay, enemies, waves.
    void Dispose() override {
        auto disposals = std::move(_disposals);
        _disposals.clear();
        for (auto it = disposals.rbegin(); it != disposals.rend(); ++it) (*it)();
    }

private:
    std::vector<std::function<void()>> _disposals;
};

// Called once the system is constructed, when its dependencies have been resolved and have tracked
// themselves. The system therefore stands after them in the list and is disposed before them. The
// same pointer is returned so that a factory can end with this call.
template <typename T>
std::shared_ptr<T> Tracked(IObjectResolver& r, std::shared_ptr<T> system) {
    r.Resolve<LevelLifetime>()->Track(system);
    return system;
}

// The enemy system reaches the power-ups and they their initialiser, so the initialiser asks for
// the enemies through a handle that does not own the enemy system.
class WeakEnemyList final : public GetEnemyListHandler {
public:
    explicit WeakEnemyList(std::weak_ptr<GetEnemyListHandler> target) : _target(std::move(target)) {}
    // The locked pointer holds the enemy system for the length of the call. Once that system is
    // gone the answer is a default response instead of a failure, so an effect that outlives the
    // enemies can still ask.
    GetEnemyListResponse Invoke(const GetEnemyListRequest& request) override {
        if (auto live = _target.lock()) return live->Invoke(request);
        return {};
    }

private:
    std::weak_ptr<GetEnemyListHandler> _target;
};

// May return null. The factories below test the result before asking for a data source, and pass a
// null source on when there is none.
std::shared_ptr<IDataXConfigSystem> DataX(IObjectResolver& r) { return r.TryResolve<IDataXConfigSystem>(); }

// What the level's factories are configured with: the scope's configuration, the level's assets
// inside it, and the engine's generator.
struct LevelParts {
    // Captured by value in the factories, so the shared pointers keep the configuration, the level
    // asset and the generator alive for as long as the registrations exist, after Configure has
    // returned.
    std::shared_ptr<QuorvexScopeConfiguration> config;
    std::shared_ptr<QuorvexConfiguration> level;
    std::shared_ptr<IRandomSource> random;
};

// The top of the level's dependency graph. The first Resolve here builds the player with all its
// parts, so most of the later lines find singletons that already exist. The order of these lines
// is thus part of the order in which systems are built, and of the order in which tracked ones are
// disposed.
std::shared_ptr<QuorvexGameplaySystem> MakeGameplaySystem(IObjectResolver& r, const LevelParts& p) {
    QuorvexGameplaySystem::Dependencies d;
    d.playerSystem = r.Resolve<IPlayerSystem>();
    d.enemySystem = r.Resolve<IEnemySystem>();
    d.dropSystem = r.Resolve<IPlayerDropSystem>();
    d.waveSystem = r.Resolve<IWaveSystem>();
    FromParents(r, d.deviceInfoHandler);
    FromParents(r, d.buttonClickedSubscriber);
    // The gameplay system is given a factory for the HUD screen, not a finished screen. The screen
    // system is resolved now and handed to that factory.
    d.createHudScreen = MakeQuorvexHudScreenFactory(r.Resolve<IScreenSystem>());
    FromParents(r, d.levelStateStorage);
    d.tutorialSystem = r.Resolve<IQuorvexTutorialSystem>();
    d.timerSystem = r.Resolve<ITimerSystem>();
    FromParents(r, d.gamePausedPublisher);
    FromParents(r, d.gameResumedPublisher);
    FromParents(r, d.gameFrozenPublisher);
    FromParents(r, d.gameUnfrozenPublisher);
    FromParents(r, d.questTrackingPublisher);
    FromParents(r, d.pauseAllSoundsHandler);
    FromParents(r, d.resumeAllSoundsHandler);
    d.freezeService = r.Resolve<IGameplayFreezeService>();
    d.sceneSystem = r.Resolve<IQuorvexSceneSystem>();
    d.gearPresentationConfiguration = p.config->gearPresentationConfiguration;
    d.pickupItemsConfiguration = p.config->pickupItemsConfiguration.Lock();
    FromParents(r, d.getAllGearsHandler);
    auto system = std::make_shared<QuorvexGameplaySystem>(std::move(d));
    return Tracked(r, std::move(system));
}

// A part of the player that holds others by reference keeps them alive to its own end, whatever
// order the container lets go of them in. They go with it: a deleter lives as long as the last
// weak pointer to the part, so it lets go of them itself.
template <typename T, typename... Held>
std::shared_ptr<T> Holding(std::unique_ptr<T> part, std::shared_ptr<Held>... held) {
    // The part is deleted first, while what it refers to is still held, so its destructor may use
    // those references. Only then is the tuple emptied. The lambda is mutable because it changes
    // its own capture. For the player this forms a chain: the buffs hold the run and the vitality,
    // the vitality holds the run and the weapon setup, and the weapon setup holds the targeting.
    return std::shared_ptr<T>(part.release(), [held = std::make_tuple(std::move(held)...)](T* gone) mutable {
        delete gone;
        held = {};
    });
}

std::shared_ptr<PlayerWeaponSetup> MakePlayerWeaponSetup(IObjectResolver& r, const LevelParts& p) {
    PlayerWeaponSetup::Dependencies d;
    d.sceneSystem = r.Resolve<IQuorvexSceneSystem>();
    d.playerCombatSystem = r.Resolve<IPlayerCombatSystem>();
    d.playerPowerupSystem = r.Resolve<IPlayerPowerupSystem>();
    d.playerStatsSystem = r.Resolve<IPlayerStatsSystem>();
    // The lucky chest's weapon segment is named after the weapon the player registers.
    if (auto luckyChest = r.Resolve<ILuckyChestSystem>()) {
        // The callback owns a share of the lucky chest, which therefore lives at least as long as
        // the callback. This makes no ownership loop in the wiring here: the lucky chest's factory
        // asks for the power-up system and configuration, not for any part of the player.
        d.onWeaponRegistered = [luckyChest](const WeaponPowerupData& data, platform::ObjectRef<platform::Sprite> sprite,
                                            platform::ObjectRef<platform::Sprite> evolutionSprite,
                                            const std::string& name, const std::string& rarity) {
            luckyChest->SetWeaponData(data, sprite, evolutionSprite, name, rarity);
        };
    }
    FromParents(r, d.hapticServiceActivateHandler);
    FromParents(r, d.cameraShakeServiceActivateHandler);
    FromParents(r, d.playSoundHandler);
    d.weaponSystemConfiguration = p.level->weaponSystemConfiguration;
    d.gearConfig = p.config->gearPresentationConfiguration;
    d.random = p.random;
    auto run = r.Resolve<PlayerRun>();
    auto targeting = r.Resolve<PlayerTargeting>();
    // The constructor takes the targeting by reference, so the pointer is also passed to Holding.
    // The dereference is evaluated before Holding runs, and the local pointer keeps the object
    // alive in between.
    return Holding(std::make_unique<PlayerWeaponSetup>(std::move(d), *targeting, run->cancellation), targeting);
}

// Needs the weapon setup as an object, not through an interface, so resolving the vitality first
// would build the weapon setup on the way. Being singletons, both are the same instances the
// player system receives.
std::shared_ptr<PlayerVitality> MakePlayerVitality(IObjectResolver& r) {
    PlayerVitality::Dependencies d;
    d.playerStatsSystem = r.Resolve<IPlayerStatsSystem>();
    d.playerCollectingSystem = r.Resolve<IPlayerCollectingSystem>();
    FromParents(r, d.hapticServiceActivateHandler);
    FromParents(r, d.cameraShakeServiceActivateHandler);
    FromParents(r, d.parentOverriderHandler);
    FromParents(r, d.getLiveChapterHandler);
    FromParents(r, d.stateStorage);
    FromParents(r, d.playSoundHandler);
    FromParents(r, d.getCurrentEvolveUnlockedBigSkillHandler);
    auto run = r.Resolve<PlayerRun>();
    auto weapon = r.Resolve<PlayerWeaponSetup>();
    // Both objects passed by reference are also held. Passing a further part by reference means
    // adding it to the held list too, or it could be destroyed before the vitality.
    return Holding(std::make_unique<PlayerVitality>(std::move(d), *run, *weapon, run->cancellation), run, weapon);
}

std::shared_ptr<PlayerBuffs> MakePlayerBuffs(IObjectResolver& r, const LevelParts& p) {
    PlayerBuffs::Dependencies d;
    d.playerStatsSystem = r.Resolve<IPlayerStatsSystem>();
    d.playerCameraSystem = r.Resolve<IPlayerCameraSystem>();
    // Two of the level's own messages arrive here: the power-up system publishes the chosen
    // power-up and the collecting system the collected component. Their brokers are registered by
    // RegisterIntroAndBrokers, which is why Resolve is used and not TryResolve.
    d.powerupChosenSubscriber = r.Resolve<platform::ISubscriber<PowerupChosenMessage>>();
    d.genericComponentCollectedSubscriber = r.Resolve<platform::ISubscriber<GenericComponentCollectedMessage>>();
    d.chapterConfiguration = p.config->chapterConfiguration.Lock();
    d.gameplayFreezeService = r.Resolve<IGameplayFreezeService>();
    d.pickupItemsConfiguration = p.config->pickupItemsConfiguration.Lock();
    auto run = r.Resolve<PlayerRun>();
    auto vitality = r.Resolve<PlayerVitality>();
    return Holding(std::make_unique<PlayerBuffs>(std::move(d), *run, *vitality, run->cancellation), run, vitality);
}

// The player's own services and its parts are asked for in the order they always were: the
// systems they bring up are built in it, and the buffs start listening as the player is made.
std::shared_ptr<PlayerSystem> MakePlayerSystem(IObjectResolver& r, const LevelParts& p) {
    PlayerSystem::Dependencies d;
    PlayerSystem::Parts parts;
    d.playerPrefab = p.level->player;
    d.sceneSystem = r.Resolve<IQuorvexSceneSystem>();
    d.playerCombatSystem = r.Resolve<IPlayerCombatSystem>();
    d.playerCollectingSystem = r.Resolve<IPlayerCollectingSystem>();
    d.playerCameraSystem = r.Resolve<IPlayerCameraSystem>();
    d.playerPowerupSystem = r.Resolve<IPlayerPowerupSystem>();
    // These two come before the power-up initialiser, and the other three parts after the stats
    // and the drop chests. Moving a line changes which factory first triggers the systems it
    // depends on.
    parts.run = r.Resolve<PlayerRun>();
    parts.targeting = r.Resolve<PlayerTargeting>();
    d.powerupInitializerSystem = r.Resolve<IPowerupInitializerSystem>();
    d.playerStatsSystem = r.Resolve<IPlayerStatsSystem>();
    d.pickupDropChestSystem = r.Resolve<IPickupDropChestSystem>();
    // Weapon setup, vitality, buffs: each later part is built on the earlier one. The buffs come
    // last because they listen from their construction on, when the parts they act on must already
    // exist.
    parts.weapon = r.Resolve<PlayerWeaponSetup>();
    parts.vitality = r.Resolve<PlayerVitality>();
    parts.buffs = r.Resolve<PlayerBuffs>();
    return std::make_shared<PlayerSystem>(std::move(d), std::move(parts));
}

// Reaches the power-up system but never the initialiser or the player system. That keeps the build
// free of a circle, since the initialiser's factory asks for the enemy list and so for this
// system.
std::shared_ptr<EnemySystem> MakeEnemySystem(IObjectResolver& r, const LevelParts& p) {
    const auto& config = p.config;
    EnemySystem::Dependencies d;
    d.dropSystem = r.Resolve<IPlayerDropSystem>();
    d.sceneSystem = r.Resolve<IQuorvexSceneSystem>();
    FromParents(r, d.assetBundleService);
    FromParents(r, d.timingService);
    d.chapterConfiguration = config->chapterConfiguration;
    FromParents(r, d.currentChapter);
    d.waveSystem = r.Resolve<IWaveSystem>();
    d.cameraSystem = r.Resolve<IPlayerCameraSystem>();
    d.statsSystem = r.Resolve<IPlayerStatsSystem>();
    auto datax = DataX(r);
    // Without the data service both sources are null and the enemy system is still built. The
    // service is looked up once so that the two sources come from the same object.
    d.globalData = datax ? datax->GlobalDataSource() : nullptr;
    d.baseValues = datax ? datax->BaseValuesDataSource() : nullptr;
    FromParents(r, d.playSound);
    FromParents(r, d.stopSound);
    FromParents(r, d.uiRoot);
    FromParents(r, d.bigSkill);
    d.powerupSystem = r.Resolve<IPlayerPowerupSystem>();
    // Configurations are passed on here as object references, while several other factories lock
    // theirs into shared pointers. The form follows the type each dependencies struct declares.
    d.rangedEnemyConfiguration = config->rangedEnemyConfiguration;
    d.slowDownConfiguration = config->slowDownConfiguration;
    d.introSystem = r.Resolve<IEnemyIntroSystem>();
    d.enemyConfiguration = config->enemyConfiguration;
    d.enemyBossConfiguration = config->enemyBossConfiguration;
    FromParents(r, d.localization);
    FromParents(r, d.deviceInfo);
    d.freezeService = r.Resolve<IGameplayFreezeService>();
    return Tracked(r, std::make_shared<EnemySystem>(std::move(d)));
}

std::shared_ptr<QuorvexTutorialSystem> MakeTutorialSystem(IObjectResolver& r, const LevelParts& p) {
    using T = QuorvexTutorialSystem;
    // The arguments are positional and mix required with optional ones: the screen locator, the
    // tier subscriber and the screen system are asked for with Resolve, the others may be empty.
    // The aliases name shared pointer types, so element_type gives the interface to look up.
    return std::make_shared<T>(
        p.config->tutorialConfiguration, r.TryResolve<T::TooltipHandler::element_type>(),
        r.TryResolve<T::PointerHintHandler::element_type>(), r.TryResolve<T::GetCompletedHandler::element_type>(),
        r.TryResolve<T::SetCompletedHandler::element_type>(), r.TryResolve<T::FeatureEnabledHandler::element_type>(),
        r.TryResolve<T::LocalizationHandler::element_type>(), r.Resolve<T::ScreenLocatorHandler::element_type>(),
        r.TryResolve<T::ShowFocusOverlayHandler::element_type>(),
        r.Resolve<platform::ISubscriber<GlomiteTierCompletedMessage>>(), r.Resolve<IScreenSystem>(),
        r.TryResolve<T::AnalyticsHandler::element_type>());
}

std::shared_ptr<PlayerCollectingSystem> MakeCollectingSystem(IObjectResolver& r, const LevelParts& p) {
    PlayerCollectingSystem::Dependencies d;
    d.glomitesConfig = p.level->glomitesTiersConfiguration;
    d.collectingAnimationConfiguration = p.level->collectingAnimationConfiguration;
    d.playerDropSystem = r.Resolve<IPlayerDropSystem>();
    d.chapterConfiguration = p.config->chapterConfiguration;
    d.playerStatsSystem = r.Resolve<IPlayerStatsSystem>();
    FromParents(r, d.questTrackingPublisher);
    d.sceneSystem = r.Resolve<IQuorvexSceneSystem>();
    FromParents(r, d.uiParentOverriderHandler);
    FromParents(r, d.uiReparentOverriderHandler);
    FromParents(r, d.currentPlayerChapterHandler);
    FromParents(r, d.playSoundRequestHandler);
    FromParents(r, d.localizedStringRequestHandler);
    // The buffs subscribe to this message. Publisher and subscriber meet only through the broker
    // registered in this scope, so neither system needs a pointer to the other.
    d.genericComponentCollectedPublisher = r.Resolve<platform::IPublisher<GenericComponentCollectedMessage>>();
    FromParents(r, d.glomiteTierCompletedPublisher);
    d.powerupChosenSubscriber = r.Resolve<platform::ISubscriber<PowerupChosenMessage>>();
    d.timerSystem = r.Resolve<ITimerSystem>();
    return std::make_shared<PlayerCollectingSystem>(std::move(d));
}

std::shared_ptr<PlayerCombatSystem> MakeCombatSystem(IObjectResolver& r, const LevelParts& p) {
    PlayerCombatSystem::Dependencies d;
    d.sceneSystem = r.Resolve<IQuorvexSceneSystem>();
    // The combat system holds both ends of the bullet hit message: it can publish a hit and
    // receive it back through the broker, where other subscribers could listen as well.
    d.bulletHitPublisher = r.Resolve<platform::IPublisher<BulletHitMessage>>();
    d.bulletHitSubscriber = r.Resolve<platform::ISubscriber<BulletHitMessage>>();
    d.cameraSystem = r.Resolve<IPlayerCameraSystem>();
    d.statsSystem = r.Resolve<IPlayerStatsSystem>();
    FromParents(r, d.pausedSubscriber);
    FromParents(r, d.resumedSubscriber);
    FromParents(r, d.playSound);
    d.gearPresentationConfiguration = p.config->gearPresentationConfiguration;
    d.weaponSystemConfiguration = p.level->weaponSystemConfiguration;
    d.slowDownConfiguration = p.config->slowDownConfiguration;
    // The same generator object goes to the weapon setup, the combat system, the power-up system
    // and the lucky chest. They draw from one source, so the number of draws in one can affect
    // what the others get.
    d.random = p.random;
    return std::make_shared<PlayerCombatSystem>(std::move(d));
}

std::shared_ptr<PlayerPowerupSystem> MakePowerupSystem(IObjectResolver& r, const LevelParts& p) {
    PlayerPowerupSystem::Dependencies d;
    // Locked here, at build time, so the power-up system owns a share of the asset. The lucky
    // chest, the initialiser and the pause system lock the same level asset and thus work from the
    // same set of power-ups.
    d.powerupConfiguration = p.level->powerupConfiguration.Lock();
    FromParents(r, d.localizationHandler);
    FromParents(r, d.analyticsHandler);
    FromParents(r, d.liveChapterHandler);
    d.powerupSystemConfiguration = p.level->powerupSystemConfiguration.Lock();
    // The other end of what the buffs and the collecting system subscribe to: a choice made in the
    // power-up system reaches both through the broker.
    d.powerupChosenPublisher = r.Resolve<platform::IPublisher<PowerupChosenMessage>>();
    d.playerStatsSystem = r.Resolve<IPlayerStatsSystem>();
    d.chapterConfiguration = p.config->chapterConfiguration.Lock();
    auto datax = DataX(r);
    d.gearDataSource = datax ? datax->GearDataSource() : nullptr;
    FromParents(r, d.bigSkillHandler);
    FromParents(r, d.questTrackingPublisher);
    d.randomSource = p.random;
    return std::make_shared<PlayerPowerupSystem>(std::move(d));
}

std::shared_ptr<PowerupInitializerSystem> MakePowerupInitializer(IObjectResolver& r, const LevelParts& p) {
    PowerupControllerServices services;
    // Resolve builds the enemy system if it does not exist yet. The strong pointer it returns is a
    // temporary that ends with this statement, and only the weak one stays in the handle, so the
    // initialiser does not count as an owner of the enemies.
    services.getEnemyListHandler = std::make_shared<WeakEnemyList>(r.Resolve<GetEnemyListHandler>());
    FromParents(r, services.parentOverriderHandler);
    FromParents(r, services.reparentOverriderHandler);
    services.playerStatsSystem = r.Resolve<IPlayerStatsSystem>();
    services.timerSystem = r.Resolve<ITimerSystem>();
    services.playerDropSystem = r.Resolve<IPlayerDropSystem>();
    FromParents(r, services.playSoundHandler);
    services.slowDownConfiguration = p.config->slowDownConfiguration.Lock();
    // Tracked, because its Dispose has to be called explicitly. The enemy system was resolved
    // above and is in the list already, so the initialiser is disposed while the enemies have not
    // been.
    return Tracked(r, std::make_shared<PowerupInitializerSystem>(
                          std::move(services), p.level->powerupSystemConfiguration.Lock(), p.level->powerupConfiguration.Lock(),
                          r.Resolve<IPlayerCameraSystem>(), p.config->powerupRootPrefab));
}

std::shared_ptr<LuckyChestSystem> MakeLuckyChestSystem(IObjectResolver& r, const LevelParts& p) {
    LuckyChestSystem::Dependencies d;
    d.dropChancesConfiguration = p.config->luckyChestDropChancesConfiguration.Lock();
    d.playerPowerupSystem = r.Resolve<IPlayerPowerupSystem>();
    d.powerupConfiguration = p.level->powerupConfiguration.Lock();
    d.luckyChestWheelConfiguration = p.config->luckyChestWheelConfiguration.Lock();
    d.chapterConfiguration = p.config->chapterConfiguration.Lock();
    auto datax = DataX(r);
    // As in the power-up system, a missing data service gives a null gear source and the chest is
    // still built.
    d.gearDataSource = datax ? datax->GearDataSource() : nullptr;
    d.randomSource = p.random;
    return std::make_shared<LuckyChestSystem>(std::move(d));
}

std::shared_ptr<PickupDropChestSystem> MakePickupDropChestSystem(IObjectResolver& r, const LevelParts& p) {
    PickupDropChestSystem::Dependencies d;
    d.chapterConfiguration = p.config->chapterConfiguration.Lock();
    d.pickupItemsConfiguration = p.config->pickupItemsConfiguration.Lock();
    // The camera, scene and drop systems are level singletons, so the chests use the same
    // instances as the player and the enemies. The time, chapter and sound handlers that follow
    // come from the parent scopes and may be empty.
    d.playerCameraSystem = r.Resolve<IPlayerCameraSystem>();
    d.sceneSystem = r.Resolve<IQuorvexSceneSystem>();
    d.playerDropSystem = r.Resolve<IPlayerDropSystem>();
    FromParents(r, d.getTimeRequestHandler);
    FromParents(r, d.getCurrentChapterIndexHandler);
    FromParents(r, d.playSoundRequestHandler);
    return std::make_shared<PickupDropChestSystem>(std::move(d));
}

std::shared_ptr<EnemyIntroSystem> MakeEnemyIntroSystem(IObjectResolver& r, const LevelParts& p) {
    // The constructor tells its handlers apart by type, so the request and response pair spelled
    // out in each call is what selects the service. All five may be empty, since ParentHandler
    // does not insist on any.
    return Tracked(r, std::make_shared<EnemyIntroSystem>(
        ParentHandler<LocalizedStringRequest, LocalizedStringResponse>(r), p.config->enemyIntroConfiguration,
        ParentHandler<PlayerStateHasIntroducedEnemyRequest, PlayerStateHasIntroducedEnemyResponse>(r),
        ParentHandler<PlayerStateIntroduceIntroEnemyRequest, PlayerStateIntroduceIntroEnemyResponse>(r),
        ParentHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r),
        ParentHandler<PlayerStateGetAllIntroducedEnemiesRequest, PlayerStateGetAllIntroducedEnemiesResponse>(r)));
}

// The groups below register in the order the scope always has: the container builds eager
// instances and resolves duplicates by it, so a group moves only as a whole and in place.

// The scope's own disposal of the tracked systems, first, and the level's screens.
void RegisterLevelFrame(platform::ContainerBuilder& builder, const LevelParts& p) {
    // Registered first and eager, so that it is built with the container and not at the moment
    // some factory first tracks a system. It is a singleton because the reverse order holds only
    // within a single list.
    builder.Register<LevelLifetime>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<LevelLifetime>(); })
        .AsSelf()
        .Eager();
    RegisterQuorvexScreenSystem(builder, p.config->screenConfig);
}

// The level's flow, its freeze, the player and the scene they act in.
void RegisterGameplay(platform::ContainerBuilder& builder, const LevelParts& p) {
    // Registered under its own class, so it is resolved as QuorvexGameplaySystem and not through
    // an interface. The lambda copies the parts, because the reference this function receives ends
    // with Configure.
    builder.Register<QuorvexGameplaySystem>(Lifetime::Singleton, [p](IObjectResolver& r) { return MakeGameplaySystem(r, p); })
        .AsSelf();
    // One instance serves the gameplay system, the enemy system and the buffs, so they all see the
    // same freeze state. A shorter lifetime would give each its own.
    builder.Register<GameplayFreezeService>(Lifetime::Singleton,
                                            [](IObjectResolver&) { return std::make_shared<GameplayFreezeService>(); })
        .As<IGameplayFreezeService>();
    builder.Register<PlayerSystem>(Lifetime::Singleton, [p](IObjectResolver& r) { return MakePlayerSystem(r, p); })
        .As<IPlayerSystem>();
    // The player's parts, which the player system is handed: one each per level.
    builder.Register<PlayerRun>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<PlayerRun>(); })
        .AsSelf();
    builder
        .Register<PlayerTargeting>(
            Lifetime::Singleton,
            [](IObjectResolver& r) {
                // The enemies are reached through their list request, not through IEnemySystem, so
                // the targeting depends on that single query.
                return std::make_shared<PlayerTargeting>(r.Resolve<PlayerTargeting::GetEnemyListHandler>());
            })
        .AsSelf();
    builder
        .Register<PlayerWeaponSetup>(Lifetime::Singleton,
                                     [p](IObjectResolver& r) { return MakePlayerWeaponSetup(r, p); })
        .AsSelf();
    builder.Register<PlayerVitality>(Lifetime::Singleton, [](IObjectResolver& r) { return MakePlayerVitality(r); })
        .AsSelf();
    builder.Register<PlayerBuffs>(Lifetime::Singleton, [p](IObjectResolver& r) { return MakePlayerBuffs(r, p); })
        .AsSelf();
    builder.Register<QuorvexSceneSystem>(Lifetime::Singleton, [p](IObjectResolver&) {
               return std::make_shared<QuorvexSceneSystem>(p.config->quorvexSceneConfiguration);
           })
        .As<IQuorvexSceneSystem>();
}

void RegisterEnemies(platform::ContainerBuilder& builder, const LevelParts& p) {
    // One singleton under two interfaces: the gameplay system resolves it as IEnemySystem, while
    // the power-up initialiser asks for the list handler. Both must lead to the same object, or
    // the effects would look at a list that the level does not fill.
    builder.Register<EnemySystem>(Lifetime::Singleton, [p](IObjectResolver& r) { return MakeEnemySystem(r, p); })
        .As<IEnemySystem, platform::IRequestHandler<GetEnemyListRequest, GetEnemyListResponse>>();
    builder.Register<EnemySpawnSystem>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<EnemySpawnSystem>(); })
        .As<IEnemySpawnSystem>();
}

// What the level tells the player: the tutorial's steps and the fly texts.
void RegisterGuidance(platform::ContainerBuilder& builder, const LevelParts& p) {
    builder.Register<QuorvexTutorialSystem>(Lifetime::Singleton, [p](IObjectResolver& r) { return MakeTutorialSystem(r, p); })
        .As<IQuorvexTutorialSystem>();
    builder.Register<QuorvexFlyTextSystem>(Lifetime::Singleton, [p](IObjectResolver& r) {
               // Tracked inside the factory, so the fly text system is put on the disposal list
               // only if something in the level has resolved it.
               return Tracked(r, std::make_shared<QuorvexFlyTextSystem>(p.config->quorvexFlyTextFeatureConfiguration));
           })
        .As<IFlyTextSystem>();
}

// The player's drops, collecting, weapons and power-ups.
void RegisterPlayerSystems(platform::ContainerBuilder& builder, const LevelParts& p) {
    builder.Register<PlayerDropSystem>(Lifetime::Singleton, [p](IObjectResolver& r) {
               // The baked drop data is passed as an object reference, without a check here. The
               // scene system is resolved first as an argument, so it exists before the drops do.
               return std::make_shared<PlayerDropSystem>(p.level->bakedDropDataConfiguration, r.Resolve<IQuorvexSceneSystem>());
           })
        .As<IPlayerDropSystem>();
    builder.Register<PlayerCollectingSystem>(Lifetime::Singleton, [p](IObjectResolver& r) { return MakeCollectingSystem(r, p); })
        .As<IPlayerCollectingSystem>();
    builder.Register<PlayerCombatSystem>(Lifetime::Singleton, [p](IObjectResolver& r) { return MakeCombatSystem(r, p); })
        .As<IPlayerCombatSystem>();
    builder.Register<PlayerPowerupSystem>(Lifetime::Singleton, [p](IObjectResolver& r) { return MakePowerupSystem(r, p); })
        .As<IPlayerPowerupSystem>();
}

// The power-ups' effects and the chests that hand them out.
void RegisterPowerupsAndChests(platform::ContainerBuilder& builder, const LevelParts& p) {
    builder.Register<PowerupInitializerSystem>(Lifetime::Singleton, [p](IObjectResolver& r) { return MakePowerupInitializer(r, p); })
        .As<IPowerupInitializerSystem>();
    builder.Register<LuckyChestSystem>(Lifetime::Singleton, [p](IObjectResolver& r) { return MakeLuckyChestSystem(r, p); })
        .As<ILuckyChestSystem>();
    builder.Register<PickupDropChestSystem>(Lifetime::Singleton, [p](IObjectResolver& r) { return MakePickupDropChestSystem(r, p); })
        .As<IPickupDropChestSystem>();
}

// The camera, the level's clock and waves, the player's stats and the pause page's view of them.
void RegisterLevelServices(platform::ContainerBuilder& builder, const LevelParts& p) {
    builder
        .Register<PlayerCameraSystem>(Lifetime::Singleton,
                                      [p](IObjectResolver& r) {
                                          // Here the aliases name the handler interfaces
                                          // themselves, so they go to TryResolve without
                                          // element_type, unlike those of the tutorial system. The
                                          // timer is required, and resolving the camera therefore
                                          // also builds and tracks the timer.
                                          return std::make_shared<PlayerCameraSystem>(
                                              r.TryResolve<PlayerCameraSystem::CameraHandler>(),
                                              r.TryResolve<PlayerCameraSystem::CurrentChapterHandler>(),
                                              p.config->chapterConfiguration.Lock(),
                                              p.config->cameraConfiguration.Lock(), r.Resolve<ITimerSystem>());
                                      })
        .As<IPlayerCameraSystem>();
    // Offered both as the timer and as the handler of the level time request, so code that only
    // needs the current time can ask for it by message. Both lead to the one clock of the level.
    builder.Register<TimerSystem>(Lifetime::Singleton,
                                  [](IObjectResolver& r) { return Tracked(r, std::make_shared<TimerSystem>()); })
        .As<ITimerSystem, platform::IRequestHandler<GetCurrentLevelTimeRequest, GetCurrentLevelTimeResponse>>();
    builder.Register<WaveSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               return Tracked(r, std::make_shared<WaveSystem>(ParentHandler<LocalizedStringRequest, LocalizedStringResponse>(r)));
           })
        .As<IWaveSystem>();
    builder.Register<PlayerStatsSystem>(Lifetime::Singleton, [p](IObjectResolver& r) {
               // The stats take the power-up system configuration of the scope, p.config, while
               // the power-up system, the initialiser and the registered instance use the one in
               // p.level. The two fields share a name but are separate references, so swapping
               // them would compile and could change the values used.
               return std::make_shared<PlayerStatsSystem>(
                   p.config->playerStatsConfiguration, p.config->powerupSystemConfiguration, r.TryResolve<ICharacterStatsRequests>(),
                   r.TryResolve<platform::IPublisher<QuestTrackingMessage>>(), r.Resolve<IWaveSystem>(),
                   r.TryResolve<PlayerStatsSystem::BigSkillHandler::element_type>());
           })
        .As<IPlayerStatsSystem>();
    builder.Register<QuorvexPauseSystem>(Lifetime::Singleton, [p](IObjectResolver& r) {
               // The pause system gets the same power-up and stats singletons the running level
               // uses, so what it reads is the live state and not a copy made for the page.
               return std::make_shared<QuorvexPauseSystem>(r.Resolve<IPlayerPowerupSystem>(), p.level->powerupConfiguration.Lock(),
                                                           r.Resolve<IPlayerStatsSystem>());
           })
        .As<IQuorvexPauseSystem>();
}

void RegisterPowerupComponents(platform::ContainerBuilder& builder, const LevelParts& p) {
    // The instance is registered only when the level asset has one. With an empty reference the
    // registration is skipped and the rest of the group goes ahead.
    if (auto powerupSystemConfiguration = p.level->powerupSystemConfiguration.Lock())
        builder.RegisterInstance<PowerupSystemConfiguration>(powerupSystemConfiguration).AsSelf();

    // Effect controllers read the power-up configuration through the initialiser's parameters.
    builder.Register<PowerupComponentBaseClass>(Lifetime::Singleton,
                                                [](IObjectResolver&) { return std::make_shared<PowerupComponentBaseClass>(); })
        .AsSelf();
    builder.Register<ActivePowerupComponent>(Lifetime::Singleton,
                                             [](IObjectResolver&) { return std::make_shared<ActivePowerupComponent>(); })
        .As<IActivePowerupComponent>();
    // A second registration under IActivePowerupComponent, next to the plain component above.
    // Since duplicates are resolved by registration order, exchanging the two could change which
    // one a single resolve returns.
    builder.Register<ActivePowerupComponentWithDirector>(
               Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<ActivePowerupComponentWithDirector>(); })
        .As<IActivePowerupComponent>();
    builder.Register<PassivePowerupComponent>(Lifetime::Singleton,
                                              [](IObjectResolver&) { return std::make_shared<PassivePowerupComponent>(); })
        .As<IPassivePowerupComponent>();
}

// The enemy introductions and the level's own brokers.
void RegisterIntroAndBrokers(platform::ContainerBuilder& builder, const LevelParts& p) {
    builder.Register<EnemyIntroSystem>(Lifetime::Singleton, [p](IObjectResolver& r) { return MakeEnemyIntroSystem(r, p); })
        .As<IEnemyIntroSystem>();

    // These brokers belong to the level's container, so each level has its own and its messages do
    // not carry over into the next. A new message between level systems needs a broker here unless
    // a parent scope supplies one.
    platform::AddBroker<BulletHitMessage>(builder);
    platform::AddBroker<PowerupChosenMessage>(builder);
    platform::AddBroker<GenericComponentCollectedMessage>(builder);
}

}  // namespace

// Both checks come before the first registration, so a missing configuration throws with the
// builder untouched. From then on the factories can use parts.config and parts.level without
// testing them, though the references inside may still be empty.
void QuorvexScope::Configure(platform::ContainerBuilder& builder) {
    if (_config.IsNull()) throw platform::InvalidOperationException("QuorvexScope has no configuration");
    LevelParts parts;
    parts.config = _config.Lock();
    parts.level = parts.config->quorvexConfiguration.Lock();
    if (!parts.level) throw platform::InvalidOperationException("QuorvexScopeConfiguration has no quorvexConfiguration");
    // The generator is the engine's singleton, viewed through the IRandomSource interface. The
    // cast shares ownership with the original pointer and creates no second generator.
    parts.random = std::static_pointer_cast<IRandomSource>(EngineSingletonRandomSource::instance());

    RegisterLevelFrame(builder, parts);
    RegisterGameplay(builder, parts);
    RegisterEnemies(builder, parts);
    RegisterGuidance(builder, parts);
    RegisterPlayerSystems(builder, parts);
    RegisterPowerupsAndChests(builder, parts);
    RegisterLevelServices(builder, parts);
    RegisterPowerupComponents(builder, parts);
    RegisterIntroAndBrokers(builder, parts);

    // The developer page needs the finished container, which does not exist while registrations
    // are still being made, hence the callback. It captures this, so the scope has to be alive
    // when the container is built.
    builder.RegisterBuildCallback([this](IObjectResolver& r) {
        if (!_enableDebugger) return;
        // The callback receives only the resolver interface. If the object behind it is not a
        // Container, the cast gives null and the level runs without the page. Otherwise
        // shared_from_this yields a pointer that shares ownership with the existing one.
        auto* container = dynamic_cast<platform::Container*>(&r);
        if (container) InitDebugger(container->shared_from_this());
    });
}

// The options object is created even when there is no panel, in which case it is just not shown.
// It is kept in a member because OnDestroy has to hand the panel the same pointer in order to
// remove it.
void QuorvexScope::InitDebugger(const std::shared_ptr<platform::Container>& container) {
    auto* panel = platform::DeveloperPanel::Instance();
    if (panel) panel->Init();
    _debugOptions = std::make_shared<QuorvexScopeDebugOptions>(container);
    if (panel) panel->AddOptionContainer(_debugOptions);
}

void QuorvexScope::OnDestroy() {
    // The container is disposed whether or not debugging is on, so this line stays ahead of the
    // early return. The pointer is tested because the scope can be destroyed without ever having
    // had a container built.
    if (container()) container()->Dispose();
    if (!_enableDebugger || !_debugOptions) return;
    // The panel is looked up again, since it may have gone in the meantime. The options are
    // released either way, and the reset makes a repeated call stop at the check above.
    if (auto* panel = platform::DeveloperPanel::Instance()) panel->RemoveOptionContainer(_debugOptions);
    _debugOptions.reset();
}

// Builds the scope object in code: a detached game object with this component on it. The
// configuration is assigned before the object is returned, so Configure finds it set, and a
// missing asset already throws here. The caller owns the object through the returned pointer, and
// the raw component pointer is used only within this function.
std::shared_ptr<platform::GameObject> QuorvexScope::CreateTemplate() {
    auto scopeTemplate = platform::GameObject::CreateDetached(ScopeName);
    auto* scope = scopeTemplate->AddComponent<QuorvexScope>();
    scope->_config = platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration");
    if (scope->_config.IsNull()) throw platform::InvalidOperationException("The level scope configuration is missing");
    return scopeTemplate;
}

}  // namespace quorvex
