/*
 * Wires the game-wide dependency container: Configure registers a factory for each service, game
 * state and message broker that lives as long as this scope, and the level scope later reaches
 * them as a parent. The factories run when something resolves their product, so a factory may ask
 * for a service registered further down; the remote config system, for instance, resolves the data
 * config system registered after it. Services ask for their needs with a mandatory or an optional
 * lookup, and that choice decides whether a gap shows at resolution or at first use. InitDebugger
 * needs the finished container, and OnDestroy takes back what InitDebugger added to the developer
 * panel.
 */
#include "Game/Scopes/GameScope.h"

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/audio/AudioMixer.h"
#include "platform/devpanel/DeveloperPanel.h"
#include "platform/messaging/AddBroker.h"
#include "platform/scene/GameObject.h"

#include "App/IDeviceIdentificationService.h"
#include "AssetManagement/IAssetBundleService.h"
#include "Data/Assets/AssetBundleLocation.h"
#include "DataSource/Remote/BackendConfiguration.h"
#include "DataSource/Remote/RemoteXSystem.h"
#include "DataSource/Storage/LevelStateStorage.h"
#include "Game/AudioService/AudioSystem.h"
#include "Game/Cache/CacheSystem.h"
#include "Game/Configs/Core/DataXConfig/DataXBuiltInSources.h"
#include "Game/GameManager/GameManager.h"
#include "GameParticles/GameParticleRegistration.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Game/Player/PlayerStateRegistration.h"
#include "Game/Player/PlayerStateSystem.h"
#include "Game/LevelScreens/LevelScreenRegistration.h"
#include "Game/Scenes/GameSceneRegistration.h"
#include "Game/Screens/GameScreenRegistration.h"
#include "Game/Scopes/ChapterDebugOptions.h"
#include "Game/Scopes/GameScopeDebugOptions.h"
#include "Game/Startup/GameStateChooseFileSave.h"
#include "Game/Startup/GameStateMetaOrResume.h"
#include "Game/Startup/GameStateNoInternet.h"
#include "Game/Startup/StandIns/StandInServices.h"
#include "Game/LevelScreens/Level/GameStateQuorvex.h"
#include "Game/Scopes/QuorvexScopeConfiguration.h"
#include "Game/Level/Rewards/ScoreConfiguration.h"
#include "Game/Player/IAnalyticsStateSystem.h"
#include "Game/Player/IPlayerInventorySystem.h"
#include "Game/Player/PlayerLevelConfiguration.h"
#include "Game/Scenes/IGameSceneSystem.h"
#include "Game/Weapons/WeaponSystemConfiguration.h"
#include "Game/Startup/StandIns/StandInStates.h"
#include "Game/TimeSystem/TimeSystem.h"
#include "Game/UIParentOverriderSystem/ParentOverriderRegistration.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/App/Reset.h"
#include "Messages/Level/Collecting.h"
#include "Messages/Level/Gameplay.h"
#include "Messages/PlayerState/PlayerLevel.h"
#include "Messages/PlayerState/Secrets.h"
#include "Messages/PlayerState/Wallet.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/Resource/Dispensing.h"
#include "Messages/Social/Profile.h"
#include "Profiling/ITimingService.h"
#include "UI/Background/GameBackgroundSystem.h"
#include "UI/Busy/BusySpinnerRegistration.h"
#include "UI/Focus/FocusOverlayRegistration.h"
#include "UI/PointerHints/GamePointerHintRegistration.h"
#include "UI/Tooltips/GameTooltipRegistration.h"
#include "UI/Transitions/ScopeTransitionRegistration.h"
#include "Utils/EngineSingletonRandomSource.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

// The mandatory lookup: whoever builds with it cannot do without the handler, so a missing
// registration surfaces while the factory runs. OptionalHandlerOf is the lenient counterpart, and
// swapping one for the other moves the point at which a missing handler is noticed.
template <typename Req, typename Resp>
std::shared_ptr<platform::IRequestHandler<Req, Resp>> HandlerOf(IObjectResolver& r) {
    // The key is the exact request and response pair, so a handler registered for the same request
    // with another response type is not found.
    return r.Resolve<platform::IRequestHandler<Req, Resp>>();
}

// The music and effect switches of the profile.
class ProfileVolumeSettings final : public IAudioVolumeSettings {
public:
    // Shares ownership of the player state system, so the profile stays reachable for as long as
    // the audio system holds this adapter.
    explicit ProfileVolumeSettings(std::shared_ptr<IPlayerStateSystem> system) : _system(std::move(system)) {}
    // Both calls go straight through to the player state system. No copy of the switches is kept
    // here, so there is nothing to refresh when the profile changes by another route.
    std::pair<bool, bool> GetVolumeSettings() const override { return _system->GetVolumeSettings(); }
    void SetVolumeSettings(bool enableMusic, bool enableSfx) override { _system->SetVolumeSettings(enableMusic, enableSfx); }

private:
    std::shared_ptr<IPlayerStateSystem> _system;
};

// Sound banks are client-asset bundles.
class SoundbankBundles final : public ISoundbankBundles {
public:
    // The audio system knows a bank by a plain string id; this adapter turns that id into a bundle
    // location, which keeps bundle addressing out of the audio code.
    explicit SoundbankBundles(std::shared_ptr<IAssetBundleService> bundles) : _bundles(std::move(bundles)) {}
    platform::Task<Result<platform::ObjectRef<platform::AssetBundle>>> LoadBundle(const std::string& id,
                                                                                  platform::CancellationToken token) override {
        // The location is the id plus the ClientAssets group. FreeBundle has to build exactly the
        // same pair, or it would name a different bundle from the one loaded here. The
        // cancellation token is passed on, so cancelling reaches the bundle service's own task.
        return _bundles->LoadBundle(AssetBundleLocation{id, AssetLocationGroup::ClientAssets}, std::move(token));
    }
    // Takes the same id that was given to LoadBundle. If the group changes in one of the two
    // methods it must change in the other as well.
    void FreeBundle(const std::string& id) override { _bundles->FreeBundle(AssetBundleLocation{id, AssetLocationGroup::ClientAssets}); }

private:
    std::shared_ptr<IAssetBundleService> _bundles;
};

// Tells an observer outside the game layer of every state that becomes the top of the stack.
class GameStateChangeRelay {
public:
    // The subscriber is used only inside this constructor, so a reference is enough. The observer
    // is copied into the handler, which therefore does not depend on the constructor's argument
    // staying alive. It receives just the currentState string of the message, not the message
    // itself.
    GameStateChangeRelay(platform::ISubscriber<GameStateChangedMessage>& changes, std::function<void(const std::string&)> observer)
        : _subscription(changes.Subscribe([observer](const GameStateChangedMessage& m) { observer(m.currentState); })) {}

private:
    // The relay's only state. It has no methods to call: once constructed, holding this
    // subscription is its whole job, so the relay object must itself be kept alive by the
    // container.
    platform::Subscription _subscription;
};

// A publisher and a subscriber of a message meet through its broker, so a type used by this
// scope's services needs an entry here unless another registration offers it.
// GameStateChangedMessage shows the path: the game manager is given the publisher, the relay
// subscribes, and both go through the one broker added here. ButtonClickedMessage, which some
// states below subscribe to, is not in the list and has to be offered elsewhere.
void RegisterBrokers(platform::ContainerBuilder& builder) {
    platform::AddBroker<CurrencyChangedMessage>(builder);
    platform::AddBroker<PlayerWalletAddedMessage>(builder);
    platform::AddBroker<PlayerStateResourcesUpdatedMessage>(builder);
    platform::AddBroker<PlayerStateChangedMessage>(builder);
    platform::AddBroker<GameStateChangedMessage>(builder);
    platform::AddBroker<GameAnalyticsMessage>(builder);
    // RemoteXSystem is given the publishers of this message and the next two, and the subscriber
    // of SellXEventLifetimeMessage further down. All four lookups are mandatory, so dropping one
    // of these brokers stops that system from being built.
    platform::AddBroker<DataXConfigAppliedMessage>(builder);
    platform::AddBroker<SellXConfigAppliedMessage>(builder);
    platform::AddBroker<LocXConfigAppliedMessage>(builder);
    platform::AddBroker<TutorialStepCompleteMessage>(builder);
    platform::AddBroker<SellXEventLifetimeMessage>(builder);
    platform::AddBroker<ResourceTriggerConsumedMessage>(builder);
    // The level scope adds no brokers of its own for the pause and freeze messages. Its gameplay
    // system picks the publishers up from the parent scopes, so the brokers must sit at this level
    // or above for subscribers outside the level to hear them.
    platform::AddBroker<GameResumedMessage>(builder);
    platform::AddBroker<GamePausedMessage>(builder);
    platform::AddBroker<GameFrozenMessage>(builder);
    platform::AddBroker<GameUnfrozenMessage>(builder);
    // Belongs to this scope although the level produces it: the level's tutorial system resolves
    // the subscriber as mandatory and the level scope adds no broker for it, so removing this
    // entry would stop the tutorial system from being built.
    platform::AddBroker<GlomiteTierCompletedMessage>(builder);
    platform::AddBroker<PlayerNameChangedMessage>(builder);
    platform::AddBroker<ProfileUpdatedMessage>(builder);
    platform::AddBroker<ChapterScoreUpdatedMessage>(builder);
}

// A template object of the content, or none when it is missing (its registration then refuses to build).
template <typename T>
platform::ObjectRef<T> TemplateOf(const char* name) {
    auto object = platform::BuiltinAssets::Load<platform::GameObject>(name);
    // The null check guards the arrow: without it a missing asset would be dereferenced here,
    // before the registration that receives the template has a chance to refuse it.
    return object.IsNull() ? platform::ObjectRef<T>() : object->GetComponent<T>();
}

// The config system's views of the twelve DataX kinds, which switch with the live configuration.
template <typename Source>
void RegisterDataXSource(platform::ContainerBuilder& builder, std::shared_ptr<Source> (IDataXConfigSystem::*view)()) {
    // The getter is held as a member pointer and called once, on the first resolve; as a singleton
    // the result is then handed to everyone who asks. One call is enough because the returned view
    // follows the live configuration by itself. The config system is resolved inside the factory,
    // so it need not be registered before this runs.
    builder.Register<Source>(Lifetime::Singleton, [view](IObjectResolver& r) { return (*r.Resolve<IDataXConfigSystem>().*view)(); })
        .AsSelf();
}

// None of these calls names a source type. The type is deduced from the getter's return type, and
// AsSelf then makes that type the key. Changing what a getter in IDataXConfigSystem returns
// therefore also changes the type under which the source can be resolved.
void RegisterDataXSources(platform::ContainerBuilder& builder) {
    RegisterDataXSource(builder, &IDataXConfigSystem::GlobalDataSource);
    RegisterDataXSource(builder, &IDataXConfigSystem::ExtraEnergyPopUpDataSource);
    RegisterDataXSource(builder, &IDataXConfigSystem::RateUsDataSource);
    // Positional, so it is also the keyed (int, LeaderboardData) source.
    RegisterDataXSource(builder, &IDataXConfigSystem::LeaderboardDataSource);
    RegisterDataXSource(builder, &IDataXConfigSystem::SKUDataSource);
    RegisterDataXSource(builder, &IDataXConfigSystem::StoreDataSource);
    RegisterDataXSource(builder, &IDataXConfigSystem::ChapterDataSource);
    RegisterDataXSource(builder, &IDataXConfigSystem::GearDataSource);
    RegisterDataXSource(builder, &IDataXConfigSystem::GearWeightsDataSource);
    RegisterDataXSource(builder, &IDataXConfigSystem::RandomRewardDistributionDataSource);
    RegisterDataXSource(builder, &IDataXConfigSystem::BaseValuesDataSource);
}

// Gives an empty pointer when no such handler is registered. The result must be tested before use,
// since an empty one says nothing about why the handler is absent.
template <typename Req, typename Resp>
std::shared_ptr<platform::IRequestHandler<Req, Resp>> OptionalHandlerOf(IObjectResolver& r) {
    return r.TryResolve<platform::IRequestHandler<Req, Resp>>();
}

// The level state and the stand-ins of the hub and social popups it pushes. Services of subsystems
// not built yet resolve empty; the step that needs one then fails with its own error.
void RegisterLevelState(platform::ContainerBuilder& builder, platform::ObjectRef<platform::ScopeComponent> gameScope) {
    // These five assets are loaded while the scope is configured, not inside the factory. The
    // factory captures the references by value, so every level state built later works from the
    // same loaded configurations.
    auto score = platform::BuiltinAssets::Load<ScoreConfiguration>("Level/ScoreConfiguration");
    auto trials = platform::BuiltinAssets::Load<TrialsConfiguration>("Level/TrialsConfiguration");
    auto playerLevel = platform::BuiltinAssets::Load<PlayerLevelConfiguration>("Player/PlayerLevelConfiguration");
    auto weapons = platform::BuiltinAssets::Load<WeaponSystemConfiguration>("Weapons/WeaponSystemConfiguration");
    auto chapters = platform::BuiltinAssets::Load<ChapterConfiguration>("Level/ChapterConfiguration");
    // Transient, so each resolve builds a new state with its own Dependencies and completion
    // services. The handlers and systems inside them are looked up again each time, but those
    // registered as singletons are the same objects for each state.
    builder.Register<GameStateQuorvex>(Lifetime::Transient, [=](IObjectResolver& r) {
               GameStateQuorvex::Dependencies d;
               // The one mandatory lookup of this factory; the rest are optional. It does not
               // close a ring, because the game manager's own factory takes a resolver and a
               // publisher and never asks for a state while it is being built.
               d.gameManager = r.Resolve<IGameManager>();
               d.currentScope = gameScope;
               // From here on a service that is not registered leaves its field empty and the
               // state is still built. Any code that uses one of these fields has to cope with an
               // empty pointer.
               d.createScope = OptionalHandlerOf<CreateScopeRequest, CreateScopeResponse>(r);
               d.disposeScope = OptionalHandlerOf<DisposeScopeRequest, DisposeScopeResponse>(r);
               d.loadingScreen = OptionalHandlerOf<LoadingScreenRequest, LoadingScreenResponse>(r);
               d.transitionScreen = OptionalHandlerOf<TransitionScreenRequest, TransitionScreenResponse>(r);
               d.localizedString = OptionalHandlerOf<LocalizedStringRequest, LocalizedStringResponse>(r);
               d.removeOverrider = OptionalHandlerOf<RemoveOverriderRequest, RemoveOverriderResponse>(r);
               d.setHeartbeatMode = OptionalHandlerOf<SetHeartbeatModeRequest, SetHeartbeatModeResponse>(r);
               d.analyticsSetProperty = OptionalHandlerOf<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>(r);
               d.analyticsReportEvent = OptionalHandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r);
               d.resourceDispense = OptionalHandlerOf<ResourceDispenseRequest, ResourceDispenseResponse>(r);
               d.getEquippedGearId = OptionalHandlerOf<PlayerStateGetEquippedGearIdRequest, PlayerStateGetEquippedGearIdResponse>(r);
               d.getRandomGear = OptionalHandlerOf<PlayerStateGetRandomGearRequest, PlayerStateGetRandomGearResponse>(r);
               d.updateEquippedGear = OptionalHandlerOf<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse>(r);
               d.getEvolveUnlockedBigSkill = OptionalHandlerOf<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                                               PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>(r);
               d.getBestTime = OptionalHandlerOf<PlayerStateGetBestTimeRequest, PlayerStateGetBestTimeResponse>(r);
               d.setBestTime = OptionalHandlerOf<PlayerStateSetBestTimeRequest, PlayerStateSetBestTimeResponse>(r);
               d.getChapterRewardState = OptionalHandlerOf<PlayerStateGetChapterRewardStateRequest, PlayerStateGetChapterRewardStateResponse>(r);
               d.setChapterRewardState = OptionalHandlerOf<PlayerStateSetChapterRewardStateRequest, PlayerStateSetChapterRewardStateResponse>(r);
               d.getReviveTimes = OptionalHandlerOf<PlayerStateGetReviveTimesRequest, PlayerStateGetReviveTimesResponse>(r);
               d.updateReviveTimes = OptionalHandlerOf<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse>(r);
               d.getSecrets = OptionalHandlerOf<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse>(r);
               d.getCurrentLevel = OptionalHandlerOf<PlayerStateGetCurrentLevelRequest, PlayerStateGetCurrentLevelResponse>(r);
               d.getChapterScore = OptionalHandlerOf<PlayerStateGetChapterScoreRequest, PlayerStateGetChapterScoreResponse>(r);
               d.setChapterScore = OptionalHandlerOf<PlayerStateSetChapterScoreRequest, PlayerStateSetChapterScoreResponse>(r);
               d.buttonClickedSubscriber = r.TryResolve<platform::ISubscriber<ButtonClickedMessage>>();
               d.appLifetimeSubscriber = r.TryResolve<platform::ISubscriber<AppLifetimeEventMessage>>();
               d.questTrackingPublisher = r.TryResolve<platform::IPublisher<QuestTrackingMessage>>();
               d.audioSystem = r.TryResolve<IAudioSystem>();
               d.timingService = r.TryResolve<ITimingService>();
               d.sellXSystem = r.TryResolve<ISellXSystem>();
               d.badgeSystem = r.TryResolve<IBadgeSystem>();
               d.playerInventorySystem = r.TryResolve<IPlayerInventorySystem>();
               d.gameAnalyticsSystem = r.TryResolve<IGameAnalyticsSystem>();
               d.playerStateSystem = r.TryResolve<IPlayerStateSystem>();
               d.gameSceneSystem = r.TryResolve<IGameSceneSystem>();
               d.gearAssetsSystem = r.TryResolve<IGearAssetsSystem>();
               d.analyticsStateSystem = r.TryResolve<IAnalyticsStateSystem>();
               d.resourceConverterSystem = r.TryResolve<IResourceConverterSystem>();
               d.adConsentSystemRequests = r.TryResolve<IAdConsentSystemRequests>();
               d.adSystemRequests = r.TryResolve<IAdSystemRequests>();
               // No mediation kit until the ads subsystem is built: the level's start and finish go unlogged there.
               d.adMediationKit = r.TryResolve<platform::IAdMediationKit>();
               d.levelStateStorage = r.TryResolve<IStateStorage<LevelState>>();
               d.chapterDataSource = r.TryResolve<IDataSource<ChapterData>>();
               d.globalDataSource = r.TryResolve<IDataSource<GameGlobalData>>();
               d.weaponSystemConfiguration = weapons;
               d.playerLevelConfiguration = playerLevel;
               d.trialsConfiguration = trials;
               d.scoreConfiguration = score;

               // The completion services repeat lookups already made for the state, so they are
               // copied from d instead of being resolved again. That fixes the order: d must be
               // filled before this block, and this block must be finished before d is moved into
               // the state.
               auto completion = std::make_shared<QuorvexLevelCompletion::Services>();
               completion->levelStateStorage = d.levelStateStorage;
               completion->playerStateSystem = d.playerStateSystem;
               completion->analyticsStateSystem = d.analyticsStateSystem;
               completion->gameAnalyticsSystem = d.gameAnalyticsSystem;
               // Without an analytics system the callback stays an empty std::function, and
               // calling an empty one throws std::bad_function_call, so it must be tested first.
               // When it is set, the lambda shares ownership of the analytics system.
               if (auto analytics = d.gameAnalyticsSystem)
                   completion->resendIdentify = [analytics](bool withStateUpdate) { analytics->ResendIdentify(withStateUpdate); };
               completion->attributionHandler = OptionalHandlerOf<AttributionReportEventRequest, AttributionReportEventResponse>(r);
               completion->adMediationKit = d.adMediationKit;
               completion->resourceParser = r.TryResolve<IResourceStringParser>();
               completion->squashConvertHandler = OptionalHandlerOf<ResourceSquashConvertRequest, ResourceSquashConvertResponse>(r);
               completion->dispenseHandler = d.resourceDispense;
               // Has the same name as the field in d but is resolved as another interface, the
               // collection keyed by int32_t, which is why it is looked up here and not copied
               // from d.
               completion->chapterDataSource = r.TryResolve<IDataCollectionSource<int32_t, ChapterData>>();
               completion->currentLevelHandler = d.getCurrentLevel;
               completion->getBestTimeHandler = d.getBestTime;
               completion->setBestTimeHandler = d.setBestTime;
               completion->getRewardStateHandler = d.getChapterRewardState;
               completion->setRewardStateHandler = d.setChapterRewardState;
               completion->getReviveTimesHandler = d.getReviveTimes;
               completion->getChapterScoreHandler = d.getChapterScore;
               completion->setChapterScoreHandler = d.setChapterScore;
               completion->questTrackingPublisher = d.questTrackingPublisher;
               completion->scoreConfiguration = score;
               completion->playerLevelConfiguration = playerLevel;
               // Comes last because the overlay pushes take the completion services with their
               // fields already filled. The chapter configuration loaded at the top is used only
               // here.
               d.overlays = GameStateQuorvex::StateOverlayPushes(d.gameManager, completion, chapters);
               // d is given up with this move, so nothing may read it afterwards; the completion
               // object lives on through its shared pointer.
               return std::make_shared<GameStateQuorvex>(std::move(d));
           })
        .AsSelf();
    // Unlike the level state, this state asks for its service with a mandatory lookup, so a
    // missing player state system fails when the state is resolved and not once it is on screen.
    builder.Register<GameStateTermsAndPrivacy>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<GameStateTermsAndPrivacy>(r.Resolve<IPlayerStateSystem>());
           })
        .AsSelf();
    // Both handlers are mandatory here. The level state can be built without its own secrets
    // handler, but pushing this state still requires one that accepts SetSecrets requests.
    builder.Register<GameStateSecretFound>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<GameStateSecretFound>(HandlerOf<PlayerStateSetSecretsRequest, PlayerStateSetSecretsResponse>(r),
                                                             HandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r));
           })
        .AsSelf();
}

}  // namespace

// Needs _config to be set before the container is built. The work splits in two: asset loads
// written directly in this method run now, while the bodies of the lambdas run later, when their
// service is first needed. A line moved from one side to the other changes when its failure
// appears.
void GameScope::Configure(platform::ContainerBuilder& builder) {
    if (!_config) throw platform::InvalidOperationException("GameScope has no configuration");
    // A local copy lets the lambdas capture the configuration by value instead of capturing this,
    // so a factory that runs later does not reach through the scope component.
    auto config = _config;

    // One singleton stands behind IAudioSystem and the nine request handlers, so a PlaySound
    // request and a later StopSound request reach the same object. The level state's optional
    // heartbeat handler is this object too. A handler left out of the list below could not be
    // resolved, even though AudioSystem implements it.
    builder.Register<AudioSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               AudioConfiguration audio;
               // The mixer is put together in code: two groups under Master, and one named volume
               // parameter for each of the two, both starting at 0.0.
               audio.mixer = platform::AudioMixer::Create("Mixer", {"Master", "Master/SFX", "Master/BGM"},
                                                          {{"VolumeSFX", 0.0f}, {"VolumeBGM", 0.0f}});
               // The banks register clips of the same names, so the tracks' volumes can be set by id.
               for (const char* track : {"Audio/Music/BGM_Metagame", "Audio/Music/BGM_Quorvex"})
                   audio.musicClips.push_back(platform::BuiltinAssets::Load<platform::AudioClip>(track));
               // The two adapters are created here and owned by the audio system, which therefore
               // sees only their narrow interfaces. Both underlying services are mandatory, so the
               // first resolve of audio also builds the player state system and the asset bundle
               // service if they do not exist yet.
               return std::make_shared<AudioSystem>(std::move(audio),
                                                    std::make_shared<ProfileVolumeSettings>(r.Resolve<IPlayerStateSystem>()),
                                                    std::make_shared<SoundbankBundles>(r.Resolve<IAssetBundleService>()));
           })
        .As<IAudioSystem, platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>,
            platform::IRequestHandler<BindAudioSourceRequest, BindAudioSourceResponse>,
            platform::IRequestHandler<LoadSoundbankRequest, LoadSoundbankResponse>,
            platform::IRequestHandler<UnloadSoundbankRequest, UnloadSoundbankResponse>,
            platform::IRequestHandler<StopSoundRequest, StopSoundResponse>,
            platform::IRequestHandler<PauseAllSoundsRequest, PauseAllSoundsResponse>,
            platform::IRequestHandler<ResumeAllSoundsRequest, ResumeAllSoundsResponse>,
            platform::IRequestHandler<SetSoundVolumeRequest, SetSoundVolumeResponse>,
            platform::IRequestHandler<SetHeartbeatModeRequest, SetHeartbeatModeResponse>>();
    // The assets in this group are loaded during Configure and handed to the registration
    // functions, which decide what a missing one means.
    RegisterGameScreenSystem(builder, platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration"));
    RegisterParentOverriderSystem(builder, platform::BuiltinAssets::Load<platform::GameObject>("UI/ParentOverrider/UIParentOverrider"));
    RegisterGameTooltipSystem(builder, platform::BuiltinAssets::Load<GameTooltipConfiguration>("UI/Tooltips/GameTooltipConfiguration"));
    RegisterGamePointerHintSystem(
        builder, platform::BuiltinAssets::Load<GamePointerHintConfiguration>("UI/PointerHints/GamePointerHintConfiguration"));
    RegisterScopeTransitionService(
        builder, platform::BuiltinAssets::Load<ScopeTransitionScreenConfiguration>("UI/Transitions/ScopeTransitionScreenConfiguration"));
    // Names the same chapter configuration asset as RegisterLevelState, so a renamed asset has to
    // be changed in both places.
    RegisterGameSceneSystem(builder, platform::BuiltinAssets::Load<platform::GameObject>("Level/Camera/QuorvexCameraController"),
                            platform::BuiltinAssets::Load<ChapterConfiguration>("Level/ChapterConfiguration"));
    // The level's background outlives a level scope, so a replay of the same chapter keeps it.
    builder.Register<GameBackgroundSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<GameBackgroundSystem>(r.Resolve<IAssetBundleService>(),
                                                             r.Resolve<IDataSource<ChapterData>>(), r.Resolve<ITimingService>(),
                                                             r.Resolve<IGameSceneSystem>(), r.Resolve<IPlayerStateSystem>());
           })
        .As<IGameBackgroundSystem>();
    RegisterLevelScreenGameServices(builder);
    // Registered ahead of the data config system, the cache and the brokers it asks for. That
    // works because the lambda runs only when IRemoteXSystem is resolved, by which time they are
    // all in the container.
    builder.Register<RemoteXSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               // Loaded inside the factory, unlike the screen configurations above, so a missing
               // asset stops this system alone when it is first resolved, and not the configuring
               // of the whole scope.
               auto backend = platform::BuiltinAssets::Load<BackendConfiguration>("RemoteX/BackendConfiguration");
               if (backend.IsNull()) throw platform::InvalidOperationException("The backend configuration is missing");
               // Resolved as the concrete class because GetUserId is called on it. The lambda
               // below keeps the system, not the id, so each call reads the current id and a user
               // change after construction is seen.
               auto players = r.Resolve<PlayerStateSystem>();
               // The system receives its own copy of the backend configuration, so a change it
               // makes does not touch the loaded asset. The copy dereferences the loaded pointer,
               // which is why the null check has to come first.
               return std::make_shared<RemoteXSystem>(
                   std::make_shared<BackendConfiguration>(*backend.Get()), r.Resolve<ITimingService>(),
                   r.Resolve<IDataXConfigSystem>(), r.Resolve<ICacheSystem>(), [players] { return players->GetUserId(); },
                   r.Resolve<ILoadingAnalyticsRequests>(), HandlerOf<DeviceInfoRequest, DeviceInfoResponse>(r),
                   HandlerOf<PatchLocalizationDictionaryRequest, PatchLocalizationDictionaryResponse>(r),
                   r.Resolve<platform::IPublisher<DataXConfigAppliedMessage>>(),
                   r.Resolve<platform::IPublisher<SellXConfigAppliedMessage>>(),
                   r.Resolve<platform::IPublisher<LocXConfigAppliedMessage>>(),
                   *r.Resolve<platform::ISubscriber<SellXEventLifetimeMessage>>(), config->remoteConfig);
           })
        .As<IRemoteXSystem>();
    // Starts from the built-in sources and does not ask for RemoteXSystem; the dependency runs the
    // other way. Game data can therefore be resolved without the remote system, and a lookup of it
    // added here would make the two factories call each other.
    builder.Register<DataXConfigSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               return DataXBuiltInSources::Load().CreateConfigSystem(r.Resolve<ITimingService>(), config->remoteConfig);
           })
        .As<IDataXConfigSystem>();
    RegisterDataXSources(builder);

    RegisterPlayerState(builder);
    // The level state is stored under the persistent folder, while the cache registered next gets
    // the temporary one. Swapping the two would put a resumable level where only disposable data
    // belongs.
    builder.Register<LevelStateStorage>(Lifetime::Singleton, [config](IObjectResolver& r) {
               return std::make_shared<LevelStateStorage>(config->persistentDataFolder, true,
                                                          *r.Resolve<platform::ISubscriber<AppRestartRequestedMessage>>());
           })
        .As<IStateStorage<LevelState>>();
    builder.Register<CacheSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               return std::make_shared<CacheSystem>(HandlerOf<GetTimeRequest, GetTimeResponse>(r), r.Resolve<ITimingService>(),
                                                    config->temporaryCacheFolder);
           })
        .As<ICacheSystem>();
    // All handlers and the bundle service are mandatory here. The list of first-load items comes
    // from the scope's configuration, so changing what is fetched at the start needs no change in
    // this factory.
    builder.Register<InitialAssetsDownloadSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               InitialAssetsDownloadSystem::Dependencies deps;
               deps.firstLoadItems = config->firstLoadItems;
               deps.assetBundleService = r.Resolve<IAssetBundleService>();
               deps.localization = HandlerOf<LocalizedBatchRequest, LocalizedBatchResponse>(r);
               deps.loadingScreen = HandlerOf<LoadingScreenRequest, LoadingScreenResponse>(r);
               deps.dialog = HandlerOf<ShowDialogRequest, ShowDialogResponse>(r);
               deps.appReset = HandlerOf<AppResetRequest, AppResetResponse>(r);
               // The same value goes to RemoteXSystem and DataXConfigSystem, so the three agree on
               // whether remote configuration is in use.
               deps.remoteConfig = config->remoteConfig;
               return std::make_shared<InitialAssetsDownloadSystem>(std::move(deps));
           })
        .As<IInitialAssetsDownloadSystem>();

    // The game draws through the engine's one generator.
    builder.RegisterInstance(std::static_pointer_cast<IRandomSource>(EngineSingletonRandomSource::instance())).As<IRandomSource>();
    // Particles get a default-constructed configuration, not an asset, so their settings are the
    // defaults of that class.
    RegisterGameParticleSystem(builder, std::make_shared<GameParticleConfiguration>());
    RegisterFocusOverlaySystem(builder, TemplateOf<FocusOverlayView>("UI/Focus/FocusOverlay"));
    RegisterBusySpinnerSystem(builder, platform::BuiltinAssets::Load<BusySpinnerConfiguration>("UI/Busy/BusySpinnerConfiguration"));

    StandInSettings standIns{config->persistentDataFolder, {}};
    // One set of the character's values: those the level's own player stats are configured with.
    if (auto level = platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration"); !level.IsNull())
        standIns.playerStats = level->playerStatsConfiguration;
    // Has to follow the assignment of the player stats, because the settings are handed over in
    // this call.
    RegisterGameStandIns(builder, standIns);

    // Each lookup here is mandatory, including the resource converter, SellX and gear asset
    // systems that the level state treats as optional. A gap in any of them therefore shows as
    // soon as this state is resolved, before the player could reach a level.
    builder.Register<GameStateMetaOrResume>(Lifetime::Transient, [config](IObjectResolver& r) {
               GameStateMetaOrResume::Dependencies deps;
               deps.gameManager = r.Resolve<IGameManager>();
               deps.levelStateStorage = r.Resolve<IStateStorage<LevelState>>();
               deps.reportEvent = HandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r);
               deps.setProperty = HandlerOf<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>(r);
               deps.resourceConverter = r.Resolve<IResourceConverterSystem>();
               deps.sellXSystem = r.Resolve<ISellXSystem>();
               deps.profile = r.Resolve<IStartupProfile>();
               deps.initialAssetsDownload = r.Resolve<IInitialAssetsDownloadSystem>();
               deps.gearAssets = r.Resolve<IGearAssetsSystem>();
               deps.socialLogin = r.Resolve<ISocialLoginSystem>();
               deps.tutorialFeature = HandlerOf<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>(r);
               deps.updateEquippedGear = HandlerOf<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse>(r);
               deps.updateReviveTimes = HandlerOf<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse>(r);
               deps.getState = HandlerOf<PlayerStateGetStateRequest, PlayerStateGetStateResponse>(r);
               deps.addGearData = HandlerOf<PlayerStateAddGearDataRequest, PlayerStateAddGearDataResponse>(r);
               deps.internet = config->internet;
               // Only the version value is passed on; the state does not get the identification
               // service itself.
               deps.appVersion = r.Resolve<IDeviceIdentificationService>()->GetVersion().version;
               deps.persistentDataFolder = config->persistentDataFolder;
               return std::make_shared<GameStateMetaOrResume>(std::move(deps));
           })
        .AsSelf();
    // The braced list is positional, so its order must follow the members of Dependencies. A new
    // member in the middle of that struct means a new entry at the same place here.
    builder.Register<GameStateNoInternet>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<GameStateNoInternet>(GameStateNoInternet::Dependencies{
                   StartupScreens::Resolve(r), r.Resolve<platform::ISubscriber<ButtonClickedMessage>>(),
                   HandlerOf<HapticServiceActivateRequest, HapticServiceActivateResponse>(r),
                   HandlerOf<AppResetRequest, AppResetResponse>(r)});
           })
        .AsSelf();
    // Positional like the list above, but with the two analytics handlers between the button
    // subscriber and the haptic handler, so the two lists cannot be copied from one another.
    builder.Register<GameStateChooseFileSave>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<GameStateChooseFileSave>(GameStateChooseFileSave::Dependencies{
                   StartupScreens::Resolve(r), r.Resolve<platform::ISubscriber<ButtonClickedMessage>>(),
                   HandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r),
                   HandlerOf<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>(r),
                   HandlerOf<HapticServiceActivateRequest, HapticServiceActivateResponse>(r),
                   HandlerOf<AppResetRequest, AppResetResponse>(r), HandlerOf<LoadingScreenRequest, LoadingScreenResponse>(r),
                   r.Resolve<ISocialLoginSystem>()});
           })
        .AsSelf();
    // The scope passes itself, so that the level state knows which scope it runs in when it asks
    // for a level scope to be created.
    RegisterLevelState(builder, platform::ObjectRef<platform::ScopeComponent>(this));
    // Resolves nothing from the container: the state's only input is the hub callback, read from
    // the configuration each time a state is built.
    builder.Register<GameStateMetagame>(Lifetime::Transient,
                                        [config](IObjectResolver&) { return std::make_shared<GameStateMetagame>(config->onHubEntered); })
        .AsSelf();

    // May come after the factories that resolve publishers and subscribers, since those run only
    // once the container is built.
    RegisterBrokers(builder);

    // Without an observer no relay is registered at all, so state changes cost no extra
    // subscriber. The callback is copied into a local because the lambda captures it by value.
    if (config->onGameStateEntered) {
        auto observer = config->onGameStateEntered;
        // None of the factories here asks for the relay, so a lazy singleton would never be built
        // and the observer would hear nothing. Eager builds it together with the container, in
        // time for the first state change.
        builder.Register<GameStateChangeRelay>(Lifetime::Singleton, [observer](IObjectResolver& r) {
                   return std::make_shared<GameStateChangeRelay>(*r.Resolve<platform::ISubscriber<GameStateChangedMessage>>(), observer);
               })
            .AsSelf()
            .Eager();
    }

    // The scope pointer uses the aliasing constructor with an empty owner: get() returns &r,
    // use_count() is 0, and releasing it deletes nothing. An owning pointer would let the
    // container's own singleton keep the container alive. A weak_ptr made from this one would
    // count as expired at once, so the manager must hold it as it is.
    builder.Register<GameManager>(Lifetime::Singleton, [](IObjectResolver& r) {
               // The manager lives and is disposed inside this scope, so it borrows the scope's resolver.
               std::shared_ptr<IObjectResolver> scope(std::shared_ptr<void>(), &r);
               // States are not passed in. The manager gets the resolver and can ask for a state
               // when it needs one, which lets the states in turn depend on IGameManager.
               return std::make_shared<GameManager>(scope, r.Resolve<platform::IPublisher<GameStateChangedMessage>>());
           })
        .As<IGameManager, platform::IRequestHandler<IsStateInHierarchyRequest, IsStateInHierarchyResponse>>();
}

// Call this after the container has been built. Each early return leaves both option members
// empty, and OnDestroy relies on that to know that there is nothing to take back.
void GameScope::InitDebugger() {
    auto* panel = platform::DeveloperPanel::Instance();
    if (!panel) return;
    panel->Init();
    // Without a container the panel is still initialised, but no options are added, because both
    // option objects are built from the container.
    if (!container()) return;
    // Kept as members since removal needs the very pointers that were added.
    _debugOptions = std::make_shared<GameScopeDebugOptions>(container());
    panel->AddOptionContainer(_debugOptions);
    _chapterOptions = ChapterDebugOptions::FromContainer(container());
    panel->AddOptionContainer(_chapterOptions);
}

// The first option object stands for both: InitDebugger sets the two together, so if this one is
// empty the other was not added either. That also makes a second call do nothing.
void GameScope::OnDestroy() {
    if (!_debugOptions) return;
    // The panel is looked up again and not remembered, because it may be gone by now. In that case
    // only the removal is skipped, and the two resets still release the options and whatever they
    // hold of the container.
    if (auto* panel = platform::DeveloperPanel::Instance()) {
        panel->RemoveOptionContainer(_debugOptions);
        panel->RemoveOptionContainer(_chapterOptions);
    }
    _debugOptions.reset();
    _chapterOptions.reset();
}

}  // namespace quorvex
