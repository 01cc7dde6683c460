/*
 * Builds the world that level state tests run in: a container with game-scope fakes, a player
 * profile, the gameplay run loop and a template for the level's child scope. SetUp prepares these
 * parts, and Switch then asks the manager for a GameStateQuorvex, which the container creates
 * through the factory in RegisterServices with the result of MakeDependencies. Level systems reach
 * the child scope through the template's configure callback, so the level and the test work on the
 * same instances. The overlay callbacks, the services and the background write to one shared log,
 * which lets a test compare the order of events across them. TearDown releases a held overlay
 * before it disposes the gameplay.
 */
#include "LevelStateFixture.h"

#include "platform/assets/BuiltinAssets.h"

#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Hub/State/GameStateMetagame.h"
#include "Level/Run/Rewards/ScoreConfiguration.h"
#include "support/FakeBusySpinner.h"

namespace levelstatefixtures {

void LevelStateWorld::RegisterServices(platform::ContainerBuilder& builder) {
    // What the pause window takes from the game scope.
    builder.RegisterInstance<IAudioSystem>(services).AsSelf();
    builder.RegisterInstance<IGameAnalyticsSystem>(services).AsSelf();
    builder.RegisterInstance<IPlayerInventorySystem>(inventory).AsSelf();
    // The revive overlay's, over the same services as the level state's.
    builder.RegisterInstance<GameStateRevive::AnalyticsHandler>(reported).AsSelf();
    builder.RegisterInstance<IAdSystemRequests>(NoAds()).AsSelf();
    builder.RegisterInstance<IDataSource<GameGlobalData>>(globalData).AsSelf();
    // One object answers for the spinner, the UI root and the UI camera, so it is registered under
    // all three interfaces.
    auto revive = std::make_shared<ReviveOverlayServices>();
    builder.RegisterInstance<IBusySpinnerSystem>(revive).AsSelf();
    builder.RegisterInstance(revive).As<GameStateRevive::UIRootHandler, GameStateRevive::UICameraHandler>();
    // childScopes is assigned late in SetUp, so the factory reads the member when it is resolved
    // instead of capturing its value here. A resolve before that assignment would get a null
    // pointer.
    builder.Register<GameStatePause::ScopeFetcher>(platform::Lifetime::Singleton, [this](platform::IObjectResolver&) {
               return std::shared_ptr<GameStatePause::ScopeFetcher>(childScopes);
           })
        .AsSelf();
    // Each resolve builds a new level state from fresh dependencies. The fixture remembers the
    // latest one through a weak pointer, so it does not keep the state alive after the manager
    // lets it go.
    builder.Register<GameStateQuorvex>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
               auto created = std::make_shared<GameStateQuorvex>(MakeDependencies());
               state = created;
               return created;
           })
        .AsSelf();
    builder.Register<HeldOverlay>(platform::Lifetime::Transient, [this](platform::IObjectResolver&) {
               // Every overlay gets its own completion source, and overlayRelease points to the
               // newest. With two overlays created in a row, CloseOverlay would release the
               // second.
               overlayRelease = std::make_shared<platform::TaskCompletionSource<>>();
               return std::make_shared<HeldOverlay>(overlayRelease);
           })
        .AsSelf();
    // Registered under the hub's own type, so a switch to GameStateMetagame resolves to LandedHub.
    builder.Register<GameStateMetagame>(platform::Lifetime::Transient, [](platform::IObjectResolver&) {
               return std::make_shared<LandedHub>();
           })
        .AsSelf();
}

void LevelStateWorld::SetUp() {
    profile = std::make_shared<PlayerStateSystem>(PlayerStateSystemDependencies{
        profileStorage, profileServices, profileServices, profileServices, profileChanged, lifetime, profileServices,
        fakes::RecordTable<ChapterData>::Blank(9), folder.Path(), nullptr});
    OverlayWorld::SetUp();
    trials = platform::BuiltinAssets::Load<TrialsConfiguration>("Level/TrialsConfiguration");
    // FakeBackground starts with a null log and writes through it without a check, so this must be
    // set before anything hides or shows the background.
    background->log = log;

    QuorvexGameplaySystem::Dependencies d;
    d.playerSystem = player;
    d.enemySystem = enemies;
    d.dropSystem = std::make_shared<fakes::PlayerDropSystem>();
    d.waveSystem = waves;
    d.deviceInfoHandler = device;
    d.buttonClickedSubscriber = std::make_shared<levelfakes::FakeClicks>();
    // Wraps the real HUD factory to keep raw pointers to the screen and its substitute joystick.
    // The caller owns the screen, so hud and stick are valid just as long as it lives. If the cast
    // fails, hud becomes null and stick keeps its former value.
    d.createHudScreen = [this, factory = MakeQuorvexHudScreenFactory(screens)] {
        auto created = factory();
        hud = dynamic_cast<QuorvexHudScreen*>(created.get());
        if (hud) stick = hudfixtures::ReplaceJoystick(*hud);
        return created;
    };
    d.levelStateStorage = levelStorage;
    d.tutorialSystem = std::make_shared<levelfakes::FakeTutorialSystem>();
    d.timerSystem = std::make_shared<TimerSystem>();
    d.gamePausedPublisher = std::make_shared<levelfakes::FakePublisher<GamePausedMessage>>();
    d.gameResumedPublisher = std::make_shared<levelfakes::FakePublisher<GameResumedMessage>>();
    d.gameFrozenPublisher = std::make_shared<levelfakes::FakePublisher<GameFrozenMessage>>();
    d.gameUnfrozenPublisher = std::make_shared<levelfakes::FakePublisher<GameUnfrozenMessage>>();
    d.questTrackingPublisher = std::make_shared<levelfakes::FakePublisher<QuestTrackingMessage>>();
    d.pauseAllSoundsHandler = device;
    d.resumeAllSoundsHandler = device;
    d.freezeService = std::make_shared<GameplayFreezeService>();
    // Fills in the gear-related members of d, so it has to come before the gameplay system is
    // constructed from d.
    gear.Provide(d);
    gameplay = std::make_shared<QuorvexGameplaySystem>(d);

    auto* scopeTemplate = levelScopeTemplate->AddComponent<TestLevelScope>();
    // Runs when a level scope is configured, not here. It registers the fixture's own members, so
    // what a test changes on waves, player or stats is what the level sees.
    scopeTemplate->configure = [this](platform::ContainerBuilder& builder) {
        builder.RegisterInstance<IScreenSystem>(screens).AsSelf();
        builder.RegisterInstance(gameplay).AsSelf();
        builder.RegisterInstance<IPlayerCollectingSystem>(collecting).AsSelf();
        builder.RegisterInstance<IPlayerPowerupSystem>(powerups).AsSelf();
        builder.RegisterInstance<IGameBackgroundSystem>(background).AsSelf();
        builder.RegisterInstance<IWaveSystem>(waves).AsSelf();
        builder.RegisterInstance<IEnemySystem>(enemies).AsSelf();
        builder.RegisterInstance<IPlayerSystem>(player).AsSelf();
        builder.RegisterInstance<IEnemyIntroSystem>(std::make_shared<FakeIntro>()).AsSelf();
        builder.RegisterInstance<IPlayerStatsSystem>(stats).AsSelf();
        builder.RegisterInstance<IQuorvexPauseSystem>(std::make_shared<FakePauseFiller>()).AsSelf();
        // This aliasing shared_ptr points at the chapter handlers inside the profile but shares
        // ownership of the whole profile, so the handlers cannot outlive the object that contains
        // them.
        builder.RegisterInstance<GameStatePause::LiveChapterHandler>(
                   std::shared_ptr<PlayerStateChapterHandlers>(profile, &profile->Chapters()))
            .AsSelf();
    };
    ChildScopeConfiguration scopes;
    scopes.scopes.push_back(platform::ObjectRef<platform::ScopeComponent>(scopeTemplate));
    childScopes = std::make_shared<ChildScopeService>(scopes);
    // MakeDependencies dereferences gameScopeObject, so it must exist before the first
    // GameStateQuorvex is resolved.
    gameScopeObject = platform::GameObject::Create("GameScope");
    gameScopeObject->AddComponent<platform::ScopeComponent>()->Build();

    // Every match tutorial done and a chapter past the first, unless a test says otherwise.
    SetFtue(true, true, true);
    // liveChapter is read once, here. A test that wants another starting chapter sets the field
    // before SetUp, or calls SetLiveChapter afterwards.
    SetLiveChapter(liveChapter);
    profile->SetTermsAndPrivacyAsAccepted();
    PlayerStateGearData gun{"g1", "bananagun", "Common", "Weapon", "None"};
    // Keep the record that AddGearData returns: the id equipped below and the gear list handed to
    // the gameplay must both come from it.
    gun = profile->AddGearData(gun);
    profile->Gear().UpdateEquippedGearId(GearType::Weapon, gun.id);
    gear.owned->response.gears = {gun};
    profile->SetIntroCutsceneAsSeen();
}

void LevelStateWorld::TearDown() {
    // A held overlay's run is still waiting on its completion source, so it is released first,
    // while the gameplay and the manager still exist.
    CloseOverlay();
    gameplay->Dispose();
    OverlayWorld::TearDown();
    runtime.Step();
}

GameStateQuorvex::Dependencies LevelStateWorld::MakeDependencies() {
    GameStateQuorvex::Dependencies d;
    d.gameManager = manager;
    d.currentScope = platform::ObjectRef<platform::ScopeComponent>(gameScopeObject->GetComponent<platform::ScopeComponent>());
    d.createScope = childScopes;
    d.disposeScope = childScopes;
    d.loadingScreen = loadingScreen;
    d.transitionScreen = transitions;
    d.localizedString = std::make_shared<levelfakes::FakeLocalization>();
    d.removeOverrider = std::make_shared<fakes::Handler<RemoveOverriderRequest, RemoveOverriderResponse>>();
    d.setHeartbeatMode = levelHeartbeatMode;
    d.analyticsSetProperty = setProperty;
    // The three gear handlers are one object inside the profile, again held through pointers that
    // share the profile's ownership.
    d.getEquippedGearId = std::shared_ptr<PlayerStateGearHandlers>(profile, &profile->Gear());
    d.getRandomGear = std::shared_ptr<PlayerStateGearHandlers>(profile, &profile->Gear());
    d.updateEquippedGear = std::shared_ptr<PlayerStateGearHandlers>(profile, &profile->Gear());
    auto chapters = std::shared_ptr<PlayerStateChapterHandlers>(profile, &profile->Chapters());
    d.getEvolveUnlockedBigSkill = chapters;
    d.getReviveTimes = chapters;
    d.updateReviveTimes = chapters;
    d.getSecrets = chapters;
    d.buttonClickedSubscriber = clicks;
    d.appLifetimeSubscriber = lifetime;
    d.audioSystem = services;
    d.timingService = services;
    d.sellXSystem = services;
    d.badgeSystem = services;
    d.gameAnalyticsSystem = services;
    d.playerStateSystem = profile;
    d.gameSceneSystem = services;
    // Created on the first call and reused, so a second level state in the same test gets the same
    // gear assets. A test that fills the field beforehand keeps its own instance.
    if (!gearAssets) {
        gearAssets = std::make_shared<GearAssetsSystem>(
            profile, gearBundles, std::make_shared<gearassets::FakeGearData>(), services,
            std::make_shared<fakes::BusySpinner>(), std::make_shared<GearProxyService>(),
            std::make_shared<AssetService>(gearBundles, std::make_shared<support::FakeTimingService>()));
    }
    d.gearAssetsSystem = gearAssets;
    d.adConsentSystemRequests = std::make_shared<AdConsentSystem>(consentKit);
    // With the flag off these three members stay at their defaults, which is how a test gets a
    // level without them. The container registrations for the revive overlay do not depend on the
    // flag.
    if (levelHasReviveServices) {
        d.adSystemRequests = NoAds();
        d.playerInventorySystem = inventory;
        d.globalDataSource = globalData;
    }
    d.adMediationKit = mediation;
    d.levelStateStorage = levelStorage;
    d.trialsConfiguration = trials;

    // Records the context and the player's tier at that moment, with -1 when there is no level
    // state. The onSelection hook runs before holdOverlays is read, so the hook can still decide
    // whether this overlay is held. When it is not, the selection counts as finished at once.
    d.overlays.powerupSelection = [this](GameStatePowerUpSelectionContext context, platform::CancellationToken token) {
        selections.push_back(context);
        auto level = Level();
        tiersAtSelection.push_back(level ? level->playerRelatedData->playerCurrentTier : -1);
        if (onSelection) onSelection();
        if (!holdOverlays) return platform::Task<>::Completed();
        return manager->EnqueuePushState<HeldOverlay>(0, token);
    };
    d.overlays.secretFound = [this](int32_t secretId, platform::CancellationToken) {
        secrets.push_back(secretId);
        // Also goes to the shared log, so secret 3 appears as "secret 3" in sequence with the
        // sound, scene and background entries.
        log->push_back("secret " + std::to_string(secretId));
        return platform::Task<>::Completed();
    };
    d.overlays.completion = [this](GameStateQuorvex& level, platform::CancellationToken) {
        log->push_back("completion");
        PostGameData data;
        // A missing result counts as not completed, as does any result other than CompleteWin.
        data.isChapterCompleted = level.gameResult() && level.gameResult()->result == LevelResult::CompleteWin;
        return platform::Task<PostGameData>::FromResult(data);
    };
    return d;
}

void LevelStateWorld::Switch(GameStateQuorvexContext context) {
    manager->EnqueueSwitchState<GameStateQuorvex>(std::move(context));
    // Past the HUD's entrance, during which the level cannot pause.
    Run(45);
}

}  // namespace levelstatefixtures
