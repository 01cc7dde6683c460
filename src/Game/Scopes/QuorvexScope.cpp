/*
 * Builds the container of a single level: its player, enemies, waves, drops, power-ups, camera and
 * timer, as singletons that live and die with this scope. CreateTemplate prepares an object that
 * carries the configuration, Configure turns that configuration into factories, and OnDestroy
 * disposes the container. Systems of the level find each other through mandatory lookups, while
 * services from the surrounding scopes are optional and may be empty. Resolving the gameplay
 * system pulls in much of the rest, so the factories must not form a ring. LevelLifetime, filled
 * while systems are built, ends their work in reverse order.
 */
#include "Game/Scopes/QuorvexScope.h"

#include <functional>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/devpanel/DeveloperPanel.h"
#include "platform/messaging/AddBroker.h"

#include "AssetManagement/IAssetBundleService.h"
#include "Contracts/ICharacterStatsRequests.h"
#include "Game/Configs/Core/DataXConfig/IDataXConfigSystem.h"
#include "Game/Enemies/EnemyIntroSystem.h"
#include "Game/Enemies/EnemySpawnSystem.h"
#include "Game/Enemies/System/EnemySystem.h"
#include "Game/Enemies/WaveSystem.h"
#include "Game/Level/Camera/PlayerCameraSystem.h"
#include "Game/Level/Collecting/PlayerCollectingSystem.h"
#include "Game/Level/Drops/PlayerDropSystem.h"
#include "Game/Level/Gameplay/QuorvexGameplaySystem.h"
#include "Game/Level/GameplayFreezeService.h"
#include "Game/Level/MapChests/PickupDropChestSystem.h"
#include "Game/Level/Player/PlayerStatsSystem.h"
#include "Game/Level/Player/PlayerSystem.h"
#include "Game/Scopes/QuorvexScopeDebugOptions.h"
#include "Game/Level/TimerSystem.h"
#include "Game/Level/Tutorial/QuorvexTutorialSystem.h"
#include "Game/LevelScreens/Hud/QuorvexHudScreen.h"
#include "Game/LevelScreens/LevelScreenRegistration.h"
#include "Game/Powerups/ActivePowerupComponent.h"
#include "Game/Powerups/IPowerupInitializerSystem.h"
#include "Game/Powerups/LuckyChest/LuckyChestSystem.h"
#include "Game/Powerups/PlayerPowerupSystem.h"
#include "Game/Powerups/PowerupInitializerSystem.h"
#include "Game/Powerups/QuorvexPauseSystem.h"
#include "Game/Weapons/PlayerCombatSystem.h"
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
    // T is deduced from the field passed in, so the field's type alone decides which service is
    // looked up, and changing that type changes the lookup. The field is overwritten even when
    // nothing is found. This is an ordinary lookup on the level's own resolver, so a registration
    // made in this scope would be found as well.
    out = r.TryResolve<T>();
}

// The same lenient lookup for constructor arguments, where there is no field from which the type
// could be deduced.
template <typename Request, typename Response>
std::shared_ptr<platform::IRequestHandler<Request, Response>> ParentHandler(IObjectResolver& r) {
    return r.TryResolve<platform::IRequestHandler<Request, Response>>();
}

// Disposes, last built first, the systems whose Dispose is not the container's disposable
// interface, so that their tasks end with the scope.
class LevelLifetime final : public platform::IDisposable {
public:
    // Accepts any class with a Dispose method; it need not derive from IDisposable.
    template <typename T>
    void Track(const std::shared_ptr<T>& system) {
        // Only a weak pointer is stored, so the list does not prolong a system's life, and one
        // that has already been released is skipped when its turn comes.
        std::weak_ptr<T> weak = system;
        _disposals.emplace_back([weak] {
            if (auto live = weak.lock()) live->Dispose();
        });
    }
    // The list is moved out and the member cleared before the first call, so a second Dispose, or
    // one triggered from inside a system's own Dispose, finds an empty list and ends no system
    // twice. A system tracked while this runs lands in the emptied member and is not part of this
    // pass.
    void Dispose() override {
        auto disposals = std::move(_disposals);
        _disposals.clear();
        // Runs backwards so that a system ends before those it uses. A factory resolves its
        // dependencies first and is tracked last: waves, enemy intro, enemies and gameplay enter
        // the list in that order, and so end as gameplay, enemies, intro, waves.
        for (auto it = disposals.rbegin(); it != disposals.rend(); ++it) (*it)();
    }

private:
    std::vector<std::function<void()>> _disposals;
};

// Returns the system it was given, so a factory can wrap its result in one expression. It belongs
// at the end of the factory: tracking a system before resolving its dependencies would reverse
// their order of disposal.
template <typename T>
std::shared_ptr<T> Tracked(IObjectResolver& r, std::shared_ptr<T> system) {
    r.Resolve<LevelLifetime>()->Track(system);
    return system;
}

// The enemy system reaches the power-ups and they their initialiser, so the initialiser asks for
// the enemies through a handle that does not own the enemy system.
class WeakEnemyList final : public GetEnemyListHandler {
public:
    // Converting to a weak pointer here breaks the ring of owners; a shared pointer in this place
    // would keep the enemy system and the power-ups alive through each other.
    explicit WeakEnemyList(std::weak_ptr<GetEnemyListHandler> target) : _target(std::move(target)) {}
    GetEnemyListResponse Invoke(const GetEnemyListRequest& request) override {
        // The locked pointer keeps the enemy system alive until Invoke returns, even if its last
        // other owner lets go meanwhile.
        if (auto live = _target.lock()) return live->Invoke(request);
        // Once the enemy system is gone, callers get a default-constructed response and no error,
        // so a power-up that is still running must accept such an answer.
        return {};
    }

private:
    std::weak_ptr<GetEnemyListHandler> _target;
};

// May return an empty pointer. The callers test it before they ask for a source and otherwise pass
// a null source on.
std::shared_ptr<IDataXConfigSystem> DataX(IObjectResolver& r) { return r.TryResolve<IDataXConfigSystem>(); }

}  // namespace

// Two configurations are checked up front, the scope's own and the nested quorvexConfiguration,
// because the factories read from both without testing them again. References inside them are
// passed on unchecked. The factories capture config and level by value, so they do not need the
// scope component when they run.
void QuorvexScope::Configure(platform::ContainerBuilder& builder) {
    if (_config.IsNull()) throw platform::InvalidOperationException("QuorvexScope has no configuration");
    auto config = _config.Lock();
    auto level = config->quorvexConfiguration.Lock();
    if (!level) throw platform::InvalidOperationException("QuorvexScopeConfiguration has no quorvexConfiguration");
    // Player, combat, power-ups and lucky chests are all given this one source, the same engine
    // generator that the game scope registers. They draw from a single sequence, so an additional
    // draw in one of them shifts the numbers the others get.
    auto random = std::static_pointer_cast<IRandomSource>(EngineSingletonRandomSource::instance());

    // Eager, so it exists as soon as the container is built and not only when a system first asks
    // to be tracked. It implements the disposable interface the container works with, and through
    // it disposing the container reaches the tracked systems.
    builder.Register<LevelLifetime>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<LevelLifetime>(); })
        .AsSelf()
        .Eager();

    RegisterQuorvexScreenSystem(builder, config->screenConfig);

    // The top of the level's dependency graph: resolving it builds the player, enemies, drops,
    // waves, tutorial and timer, and through them most other systems. It is registered under its
    // own class, so callers ask for it directly. None of the other factories may resolve it, or
    // construction would loop.
    builder.Register<QuorvexGameplaySystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               QuorvexGameplaySystem::Dependencies d;
               d.playerSystem = r.Resolve<IPlayerSystem>();
               d.enemySystem = r.Resolve<IEnemySystem>();
               d.dropSystem = r.Resolve<IPlayerDropSystem>();
               d.waveSystem = r.Resolve<IWaveSystem>();
               FromParents(r, d.deviceInfoHandler);
               FromParents(r, d.buttonClickedSubscriber);
               // A factory for the HUD is passed, not the screen itself, so that the gameplay
               // system decides when the HUD is created.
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
               d.gearPresentationConfiguration = config->gearPresentationConfiguration;
               d.pickupItemsConfiguration = config->pickupItemsConfiguration.Lock();
               FromParents(r, d.getAllGearsHandler);
               // d is given up here; tracking comes after, when everything the system depends on
               // has already been built and tracked.
               auto system = std::make_shared<QuorvexGameplaySystem>(std::move(d));
               return Tracked(r, std::move(system));
           })
        .AsSelf();

    builder.Register<GameplayFreezeService>(Lifetime::Singleton,
                                            [](IObjectResolver&) { return std::make_shared<GameplayFreezeService>(); })
        .As<IGameplayFreezeService>();

    // Draws together combat, collecting, camera, power-ups, stats and chests. None of those
    // factories asks for IPlayerSystem in return; where they have to reach the player they go
    // through messages, which keeps the graph free of rings.
    builder.Register<PlayerSystem>(Lifetime::Singleton, [config, level, random](IObjectResolver& r) {
               PlayerSystem::Dependencies d;
               d.playerPrefab = level->player;
               d.sceneSystem = r.Resolve<IQuorvexSceneSystem>();
               d.playerCombatSystem = r.Resolve<IPlayerCombatSystem>();
               d.playerCollectingSystem = r.Resolve<IPlayerCollectingSystem>();
               d.playerCameraSystem = r.Resolve<IPlayerCameraSystem>();
               d.playerPowerupSystem = r.Resolve<IPlayerPowerupSystem>();
               // This handler is the enemy system, so resolving the player builds the enemies as
               // well. The enemy system's factory must therefore not resolve IPlayerSystem.
               d.getEnemyListHandler = r.Resolve<PlayerSystem::GetEnemyListHandler>();
               d.powerupInitializerSystem = r.Resolve<IPowerupInitializerSystem>();
               d.playerStatsSystem = r.Resolve<IPlayerStatsSystem>();
               d.pickupDropChestSystem = r.Resolve<IPickupDropChestSystem>();
               FromParents(r, d.hapticServiceActivateHandler);
               FromParents(r, d.cameraShakeServiceActivateHandler);
               FromParents(r, d.parentOverriderHandler);
               FromParents(r, d.getLiveChapterHandler);
               FromParents(r, d.stateStorage);
               FromParents(r, d.playSoundHandler);
               FromParents(r, d.getCurrentEvolveUnlockedBigSkillHandler);
               // The brokers of this message and the next are added at the end of Configure, so
               // the lookups can be mandatory and do not depend on a parent scope.
               d.powerupChosenSubscriber = r.Resolve<platform::ISubscriber<PowerupChosenMessage>>();
               d.genericComponentCollectedSubscriber = r.Resolve<platform::ISubscriber<GenericComponentCollectedMessage>>();
               d.chapterConfiguration = config->chapterConfiguration.Lock();
               d.gameplayFreezeService = r.Resolve<IGameplayFreezeService>();
               d.pickupItemsConfiguration = config->pickupItemsConfiguration.Lock();
               d.weaponSystemConfiguration = level->weaponSystemConfiguration;
               d.gearConfig = config->gearPresentationConfiguration;
               d.random = random;
               return std::make_shared<PlayerSystem>(std::move(d));
           })
        .As<IPlayerSystem>();

    // Resolves nothing itself, so any other system can ask for it without risk of a ring.
    builder.Register<QuorvexSceneSystem>(Lifetime::Singleton, [config](IObjectResolver&) {
               return std::make_shared<QuorvexSceneSystem>(config->quorvexSceneConfiguration);
           })
        .As<IQuorvexSceneSystem>();

    // The same instance is registered as the handler that lists the enemies. The player and the
    // power-up initialiser are thereby answered by the object that runs the enemies, with no
    // separate list to keep in step.
    builder.Register<EnemySystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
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
               // Without a DataX configuration system both sources are null and the enemy system
               // is still built, so it has to deal with missing global data and base values
               // itself.
               d.globalData = datax ? datax->GlobalDataSource() : nullptr;
               d.baseValues = datax ? datax->BaseValuesDataSource() : nullptr;
               FromParents(r, d.playSound);
               FromParents(r, d.stopSound);
               FromParents(r, d.uiRoot);
               FromParents(r, d.bigSkill);
               d.powerupSystem = r.Resolve<IPlayerPowerupSystem>();
               d.rangedEnemyConfiguration = config->rangedEnemyConfiguration;
               d.slowDownConfiguration = config->slowDownConfiguration;
               d.introSystem = r.Resolve<IEnemyIntroSystem>();
               d.enemyConfiguration = config->enemyConfiguration;
               d.enemyBossConfiguration = config->enemyBossConfiguration;
               FromParents(r, d.localization);
               FromParents(r, d.deviceInfo);
               d.freezeService = r.Resolve<IGameplayFreezeService>();
               // Tracked because its Dispose is not one the container calls by itself; without
               // this, its tasks could go on after the level has ended.
               return Tracked(r, std::make_shared<EnemySystem>(std::move(d)));
           })
        .As<IEnemySystem, platform::IRequestHandler<GetEnemyListRequest, GetEnemyListResponse>>();

    builder.Register<EnemySpawnSystem>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<EnemySpawnSystem>(); })
        .As<IEnemySpawnSystem>();

    builder.Register<QuorvexTutorialSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               using T = QuorvexTutorialSystem;
               // The handler names in T stand for shared pointer types, and element_type recovers
               // the interface the resolver needs as its key. The arguments are positional. The
               // screen locator, the GlomiteTierCompleted subscriber and the screen system are
               // mandatory, and that subscriber has to come from a parent scope, since this one
               // adds no broker for the message.
               return std::make_shared<T>(
                   config->tutorialConfiguration, r.TryResolve<T::TooltipHandler::element_type>(),
                   r.TryResolve<T::PointerHintHandler::element_type>(), r.TryResolve<T::GetCompletedHandler::element_type>(),
                   r.TryResolve<T::SetCompletedHandler::element_type>(), r.TryResolve<T::FeatureEnabledHandler::element_type>(),
                   r.TryResolve<T::LocalizationHandler::element_type>(), r.TryResolve<T::SoundHandler::element_type>(),
                   r.Resolve<T::ScreenLocatorHandler::element_type>(), r.TryResolve<T::ShowFocusOverlayHandler::element_type>(),
                   r.TryResolve<T::HideFocusOverlayHandler::element_type>(),
                   r.Resolve<platform::ISubscriber<GlomiteTierCompletedMessage>>(), r.Resolve<IScreenSystem>(),
                   r.TryResolve<T::AnalyticsHandler::element_type>());
           })
        .As<IQuorvexTutorialSystem>();

    // None of the factories in this method asks for fly text, so it is built, and tracked for
    // disposal, only once something else resolves it.
    builder.Register<QuorvexFlyTextSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               return Tracked(r, std::make_shared<QuorvexFlyTextSystem>(config->quorvexFlyTextFeatureConfiguration));
           })
        .As<IFlyTextSystem>();

    // Needs only the baked drop data and the scene system, which lets the player, enemy,
    // collecting, chest and gameplay factories all resolve it without a ring.
    builder.Register<PlayerDropSystem>(Lifetime::Singleton, [level](IObjectResolver& r) {
               return std::make_shared<PlayerDropSystem>(level->bakedDropDataConfiguration, r.Resolve<IQuorvexSceneSystem>());
           })
        .As<IPlayerDropSystem>();

    // The player system resolves this one, so this one cannot resolve the player. What it has to
    // tell the player goes out as a GenericComponentCollectedMessage, to which the player system
    // subscribes.
    builder.Register<PlayerCollectingSystem>(Lifetime::Singleton, [config, level](IObjectResolver& r) {
               PlayerCollectingSystem::Dependencies d;
               d.glomitesConfig = level->glomitesTiersConfiguration;
               d.collectingAnimationConfiguration = level->collectingAnimationConfiguration;
               d.playerDropSystem = r.Resolve<IPlayerDropSystem>();
               d.chapterConfiguration = config->chapterConfiguration;
               d.playerStatsSystem = r.Resolve<IPlayerStatsSystem>();
               FromParents(r, d.questTrackingPublisher);
               d.sceneSystem = r.Resolve<IQuorvexSceneSystem>();
               FromParents(r, d.uiParentOverriderHandler);
               FromParents(r, d.uiReparentOverriderHandler);
               FromParents(r, d.currentPlayerChapterHandler);
               FromParents(r, d.playSoundRequestHandler);
               FromParents(r, d.localizedStringRequestHandler);
               d.genericComponentCollectedPublisher = r.Resolve<platform::IPublisher<GenericComponentCollectedMessage>>();
               // This publisher comes from the parent scopes and may be empty, unlike the one
               // before it, whose broker belongs to the level.
               FromParents(r, d.glomiteTierCompletedPublisher);
               d.powerupChosenSubscriber = r.Resolve<platform::ISubscriber<PowerupChosenMessage>>();
               d.timerSystem = r.Resolve<ITimerSystem>();
               return std::make_shared<PlayerCollectingSystem>(std::move(d));
           })
        .As<IPlayerCollectingSystem>();

    builder.Register<PlayerCombatSystem>(Lifetime::Singleton, [config, level, random](IObjectResolver& r) {
               PlayerCombatSystem::Dependencies d;
               d.sceneSystem = r.Resolve<IQuorvexSceneSystem>();
               // Combat holds both ends of the bullet hit message, so a hit it publishes comes
               // back to it through the broker. Other systems of the level can listen to the same
               // hits without a reference to combat.
               d.bulletHitPublisher = r.Resolve<platform::IPublisher<BulletHitMessage>>();
               d.bulletHitSubscriber = r.Resolve<platform::ISubscriber<BulletHitMessage>>();
               d.cameraSystem = r.Resolve<IPlayerCameraSystem>();
               d.statsSystem = r.Resolve<IPlayerStatsSystem>();
               FromParents(r, d.pausedSubscriber);
               FromParents(r, d.resumedSubscriber);
               FromParents(r, d.playSound);
               d.gearPresentationConfiguration = config->gearPresentationConfiguration;
               d.weaponSystemConfiguration = level->weaponSystemConfiguration;
               d.slowDownConfiguration = config->slowDownConfiguration;
               d.random = random;
               return std::make_shared<PlayerCombatSystem>(std::move(d));
           })
        .As<IPlayerCombatSystem>();

    // Publishes PowerupChosenMessage, which the player and collecting systems subscribe to, so a
    // choice reaches both of them without this system knowing either. Its factory resolves only
    // the stats system and a level broker; the initialiser is not among its inputs.
    builder.Register<PlayerPowerupSystem>(Lifetime::Singleton, [config, level, random](IObjectResolver& r) {
               PlayerPowerupSystem::Dependencies d;
               d.powerupConfiguration = level->powerupConfiguration.Lock();
               FromParents(r, d.localizationHandler);
               FromParents(r, d.analyticsHandler);
               FromParents(r, d.liveChapterHandler);
               d.powerupSystemConfiguration = level->powerupSystemConfiguration.Lock();
               d.powerupChosenPublisher = r.Resolve<platform::IPublisher<PowerupChosenMessage>>();
               d.playerStatsSystem = r.Resolve<IPlayerStatsSystem>();
               d.chapterConfiguration = config->chapterConfiguration.Lock();
               auto datax = DataX(r);
               // Null when no DataX configuration system is offered; the system is still built.
               d.gearDataSource = datax ? datax->GearDataSource() : nullptr;
               FromParents(r, d.bigSkillHandler);
               FromParents(r, d.questTrackingPublisher);
               d.randomSource = random;
               return std::make_shared<PlayerPowerupSystem>(std::move(d));
           })
        .As<IPlayerPowerupSystem>();

    builder.Register<PowerupInitializerSystem>(Lifetime::Singleton, [config, level](IObjectResolver& r) {
               PowerupControllerServices services;
               // The lookup builds the enemy system if necessary, and the wrapper then keeps just
               // a weak pointer to it; the container's singleton is what keeps it alive. This
               // works only as long as the enemy system's factory does not resolve the
               // initialiser, because a weak pointer breaks a ring of owners but not one of
               // factories.
               services.getEnemyListHandler = std::make_shared<WeakEnemyList>(r.Resolve<GetEnemyListHandler>());
               FromParents(r, services.parentOverriderHandler);
               FromParents(r, services.reparentOverriderHandler);
               services.playerStatsSystem = r.Resolve<IPlayerStatsSystem>();
               services.timerSystem = r.Resolve<ITimerSystem>();
               services.playerDropSystem = r.Resolve<IPlayerDropSystem>();
               FromParents(r, services.playSoundHandler);
               services.slowDownConfiguration = config->slowDownConfiguration.Lock();
               return std::make_shared<PowerupInitializerSystem>(std::move(services), level->powerupSystemConfiguration.Lock(),
                                                                 level->powerupConfiguration.Lock(),
                                                                 r.Resolve<IPlayerCameraSystem>(), config->powerupRootPrefab);
           })
        .As<IPowerupInitializerSystem>();

    // No factory here resolves lucky chests, so a level that never asks for them does not build
    // this system. It gets the same power-up system as the player, so what a chest grants and what
    // the player owns are held in one place.
    builder.Register<LuckyChestSystem>(Lifetime::Singleton, [config, level, random](IObjectResolver& r) {
               LuckyChestSystem::Dependencies d;
               d.dropChancesConfiguration = config->luckyChestDropChancesConfiguration.Lock();
               d.playerPowerupSystem = r.Resolve<IPlayerPowerupSystem>();
               d.powerupConfiguration = level->powerupConfiguration.Lock();
               d.luckyChestWheelConfiguration = config->luckyChestWheelConfiguration.Lock();
               d.chapterConfiguration = config->chapterConfiguration.Lock();
               auto datax = DataX(r);
               d.gearDataSource = datax ? datax->GearDataSource() : nullptr;
               d.randomSource = random;
               return std::make_shared<LuckyChestSystem>(std::move(d));
           })
        .As<ILuckyChestSystem>();

    // Its three handlers are optional and its level systems mandatory. The player system resolves
    // it, so it must not ask for the player.
    builder.Register<PickupDropChestSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               PickupDropChestSystem::Dependencies d;
               d.chapterConfiguration = config->chapterConfiguration.Lock();
               d.pickupItemsConfiguration = config->pickupItemsConfiguration.Lock();
               d.playerCameraSystem = r.Resolve<IPlayerCameraSystem>();
               d.sceneSystem = r.Resolve<IQuorvexSceneSystem>();
               d.playerDropSystem = r.Resolve<IPlayerDropSystem>();
               FromParents(r, d.getTimeRequestHandler);
               FromParents(r, d.getCurrentChapterIndexHandler);
               FromParents(r, d.playSoundRequestHandler);
               return std::make_shared<PickupDropChestSystem>(std::move(d));
           })
        .As<IPickupDropChestSystem>();

    // The handler names here are already the interfaces, so they go to TryResolve as they are,
    // without the element_type that the tutorial system's pointer types need.
    builder.Register<PlayerCameraSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               return std::make_shared<PlayerCameraSystem>(r.TryResolve<PlayerCameraSystem::CameraHandler>(),
                                                           r.TryResolve<PlayerCameraSystem::CameraShakeHandler>(),
                                                           r.TryResolve<PlayerCameraSystem::CurrentChapterHandler>(),
                                                           config->chapterConfiguration.Lock(),
                                                           config->cameraConfiguration.Lock(), r.Resolve<ITimerSystem>());
           })
        .As<IPlayerCameraSystem>();

    // Depends on nothing, so its factory can be reached from any other. Being built before its
    // users, it is tracked before those of them that are tracked, and so is disposed after them.
    // The level time request is answered by this same instance.
    builder.Register<TimerSystem>(Lifetime::Singleton,
                                  [](IObjectResolver& r) { return Tracked(r, std::make_shared<TimerSystem>()); })
        .As<ITimerSystem, platform::IRequestHandler<GetCurrentLevelTimeRequest, GetCurrentLevelTimeResponse>>();

    // The stats system and the enemy system both resolve the waves, so this factory must not
    // resolve either of them.
    builder.Register<WaveSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               return Tracked(r, std::make_shared<WaveSystem>(ParentHandler<LocalizedStringRequest, LocalizedStringResponse>(r)));
           })
        .As<IWaveSystem>();

    // Needs the wave system, which makes waves a dependency of nearly everything that reads player
    // stats. The quest publisher, character stats and big skill handlers may be empty.
    builder.Register<PlayerStatsSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               return std::make_shared<PlayerStatsSystem>(
                   config->playerStatsConfiguration, config->powerupSystemConfiguration, r.TryResolve<ICharacterStatsRequests>(),
                   r.TryResolve<platform::IPublisher<QuestTrackingMessage>>(), r.Resolve<IWaveSystem>(),
                   r.TryResolve<PlayerStatsSystem::BigSkillHandler::element_type>());
           })
        .As<IPlayerStatsSystem>();

    // Not resolved by any factory in this method. It works on the existing power-up and stats
    // singletons, so it sees the same power-ups and values as the running level.
    builder.Register<QuorvexPauseSystem>(Lifetime::Singleton, [level](IObjectResolver& r) {
               return std::make_shared<QuorvexPauseSystem>(r.Resolve<IPlayerPowerupSystem>(), level->powerupConfiguration.Lock(),
                                                           r.Resolve<IPlayerStatsSystem>());
           })
        .As<IQuorvexPauseSystem>();

    // Registered only when the configuration exists, so the container never holds a null instance
    // under this type; without it, a lookup finds no registration.
    if (auto powerupSystemConfiguration = level->powerupSystemConfiguration.Lock())
        builder.RegisterInstance<PowerupSystemConfiguration>(powerupSystemConfiguration).AsSelf();

    // Effect controllers read the power-up configuration through the initialiser's parameters.
    builder.Register<PowerupComponentBaseClass>(Lifetime::Singleton,
                                                [](IObjectResolver&) { return std::make_shared<PowerupComponentBaseClass>(); })
        .AsSelf();
    // Registered under the interface only, so it cannot be resolved by its class name.
    builder.Register<ActivePowerupComponent>(Lifetime::Singleton,
                                             [](IObjectResolver&) { return std::make_shared<ActivePowerupComponent>(); })
        .As<IActivePowerupComponent>();
    // Shares its interface with the registration above. Reordering or removing either one can
    // change which component a lookup of IActivePowerupComponent returns.
    builder.Register<ActivePowerupComponentWithDirector>(
               Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<ActivePowerupComponentWithDirector>(); })
        .As<IActivePowerupComponent>();
    builder.Register<PassivePowerupComponent>(Lifetime::Singleton,
                                              [](IObjectResolver&) { return std::make_shared<PassivePowerupComponent>(); })
        .As<IPassivePowerupComponent>();

    // All five handlers are optional and positional. Whether an enemy has already been introduced
    // is asked and recorded through player state handlers from outside this scope, so that
    // knowledge does not end with the level.
    builder.Register<EnemyIntroSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               return Tracked(r, std::make_shared<EnemyIntroSystem>(
                   ParentHandler<LocalizedStringRequest, LocalizedStringResponse>(r), config->enemyIntroConfiguration,
                   ParentHandler<PlayerStateHasIntroducedEnemyRequest, PlayerStateHasIntroducedEnemyResponse>(r),
                   ParentHandler<PlayerStateIntroduceIntroEnemyRequest, PlayerStateIntroduceIntroEnemyResponse>(r),
                   ParentHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r),
                   ParentHandler<PlayerStateGetAllIntroducedEnemiesRequest, PlayerStateGetAllIntroducedEnemiesResponse>(r)));
           })
        .As<IEnemyIntroSystem>();

    // These three brokers belong to the level, so their messages stay inside it and a new level
    // starts with fresh ones. The mandatory lookups of their publishers and subscribers above
    // depend on these lines.
    platform::AddBroker<BulletHitMessage>(builder);
    platform::AddBroker<PowerupChosenMessage>(builder);
    platform::AddBroker<GenericComponentCollectedMessage>(builder);

    // Runs once the container is built, since the debug options need a finished container. The
    // flag is read at that moment and not during Configure. The callback captures this, so the
    // scope component must still exist when the container is built.
    builder.RegisterBuildCallback([this](IObjectResolver& r) {
        if (!_enableDebugger) return;
        // InitDebugger needs shared ownership of the container, which the resolver interface does
        // not offer. If the resolver is some other class, the cast gives null and the level runs
        // without debug options.
        auto* container = dynamic_cast<platform::Container*>(&r);
        if (container) InitDebugger(container->shared_from_this());
    });
}

// The options object is created even when there is no developer panel; it is then merely kept, and
// OnDestroy releases it.
void QuorvexScope::InitDebugger(const std::shared_ptr<platform::Container>& container) {
    auto* panel = platform::DeveloperPanel::Instance();
    if (panel) panel->Init();
    _debugOptions = std::make_shared<QuorvexScopeDebugOptions>(container);
    if (panel) panel->AddOptionContainer(_debugOptions);
}

// The container is disposed first and regardless of the debug flag, which ends the tracked
// systems' tasks. Only then are the debug options taken off the panel, if there are any.
void QuorvexScope::OnDestroy() {
    if (container()) container()->Dispose();
    if (!_enableDebugger || !_debugOptions) return;
    // The panel may be gone already; then there is nothing to remove it from, and the reset below
    // still drops the options.
    if (auto* panel = platform::DeveloperPanel::Instance()) panel->RemoveOptionContainer(_debugOptions);
    _debugOptions.reset();
}

// The configuration is put on the component here because Configure throws without it. The object
// is created detached, and a missing asset throws before anything is returned, so a caller never
// receives a template that lacks its configuration.
std::shared_ptr<platform::GameObject> QuorvexScope::CreateTemplate() {
    auto scopeTemplate = platform::GameObject::CreateDetached(ScopeName);
    // A plain pointer to a component that belongs to the template object, valid only while that
    // object lives.
    auto* scope = scopeTemplate->AddComponent<QuorvexScope>();
    scope->_config = platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration");
    if (scope->_config.IsNull()) throw platform::InvalidOperationException("The level scope configuration is missing");
    return scopeTemplate;
}

}  // namespace quorvex
