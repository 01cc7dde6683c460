/*
 * Wires the game's services into a dependency container and ties two developer panel pages to the
 * scope's lifetime. Configure checks its configuration, then runs a fixed series of registration
 * functions. The factories they store resolve dependencies only when a service is built, so a
 * factory may use services registered further down. Content is loaded either during registration
 * or inside a factory, which decides when a missing asset shows up. For the level state, assets
 * are loaded once, and handlers, services and completion data are then gathered in that order for
 * each new state.
 */
#include "App/Scopes/GameScope.h"

#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/audio/AudioMixer.h"
#include "platform/devpanel/DeveloperPanel.h"
#include "platform/messaging/AddBroker.h"
#include "platform/messaging/HandlerOf.h"
#include "platform/scene/GameObject.h"

#include "App/Scopes/ChapterDebugOptions.h"
#include "App/Scopes/GameScopeDebugOptions.h"
#include "App/Scopes/MetagameStateRegistration.h"
#include "App/Scopes/QuorvexScopeConfiguration.h"
#include "App/Scopes/ResourceSystemsRegistration.h"
#include "App/Startup/GameStateChooseFileSave.h"
#include "App/Startup/StartupStateRegistration.h"
#include "AssetManagement/IAssetBundleService.h"
#include "Constants/GameStateNames.h"
#include "Contracts/IDeviceIdentificationService.h"
#include "Contracts/IGameSceneSystem.h"
#include "Data/Assets/AssetBundleLocation.h"
#include "DataSource/Remote/BackendConfiguration.h"
#include "DataSource/Remote/Cache/CacheSystem.h"
#include "DataSource/Remote/DataX/DataXBuiltInSources.h"
#include "DataSource/Remote/RemoteXSystem.h"
#include "DataSource/Storage/LevelStateStorage.h"
#include "Game/AccountLink/SocialLoginSystem.h"
#include "Game/AudioService/AudioSystem.h"
#include "Game/Character/CharacterRegistration.h"
#include "Game/Evolve/EvolveRegistration.h"
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsSystem.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GameManager/GameManager.h"
#include "Game/GameManager/NamedGameState.h"
#include "Game/GearMerge/GearPopupsRegistration.h"
#include "Game/GearSystems/GearSystemsRegistration.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/Leaderboard/LeaderboardRegistration.h"
#include "Game/PlayerState/IAnalyticsStateSystem.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/PlayerState/PlayerLevelConfiguration.h"
#include "Game/PlayerState/PlayerStateRegistration.h"
#include "Game/PlayerState/PlayerStateStartupProfile.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Game/QuestEvent/QuestEventRegistration.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Game/Screens/GameScreenRegistration.h"
#include "Game/Store/StoreConfiguration.h"
#include "Game/Store/StoreProductService.h"
#include "Game/Store/StoreRegistration.h"
#include "Game/TimeSystem/TimeSystem.h"
#include "Game/UIParentOverriderSystem/ParentOverriderRegistration.h"
#include "GameParticles/GameParticleRegistration.h"
#include "Hub/Chapters/ChaptersMapRegistration.h"
#include "Hub/Chapters/GameStateChaptersMap.h"
#include "Hub/Crate/CrateRegistration.h"
#include "Hub/CustomerSupport/CustomerSupportSystem.h"
#include "Hub/LiveOps/SellXPresentationRegistration.h"
#include "Hub/Patrol/GameStatePatrol.h"
#include "Hub/Patrol/PatrolRegistration.h"
#include "Hub/Profile/ProfileRegistration.h"
#include "Hub/Quit/GameStateQuit.h"
#include "Hub/RateUs/RateUsRegistration.h"
#include "Hub/Secrets/GameStateSecretFound.h"
#include "Hub/Secrets/SecretPopupsRegistration.h"
#include "Hub/Settings/GameStateSettings.h"
#include "Hub/Settings/SettingsRegistration.h"
#include "Hub/State/GameStateMetagame.h"
#include "Hub/State/HubPopupContexts.h"
#include "Hub/Terms/GameStateTermsAndPrivacy.h"
#include "Level/Run/Rewards/ScoreConfiguration.h"
#include "Level/SceneLoading/GameSceneRegistration.h"
#include "Level/Screens/LevelScreenRegistration.h"
#include "Level/State/GameStateQuorvex.h"
#include "Level/Trials/TrialsRegistration.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"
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
#include "Rewards/ResourceDispenser/ResourceDispenserSystem.h"
#include "Rewards/ResourceFormatting/ResourceFormattingSystem.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "SellX/SellXSystem/SellXRegistration.h"
#include "UI/Background/GameBackgroundSystem.h"
#include "UI/Busy/BusySpinnerRegistration.h"
#include "UI/Focus/FocusOverlayRegistration.h"
#include "UI/PointerHints/GamePointerHintRegistration.h"
#include "UI/Tooltips/GameTooltipRegistration.h"
#include "UI/Transitions/ScopeTransitionRegistration.h"
#include "Utils/EngineSingletonRandomSource.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::HandlerOf;
using platform::IObjectResolver;
using platform::Lifetime;

namespace {

// The music and effect switches of the profile.
class ProfileVolumeSettings final : public IAudioVolumeSettings {
public:
    // Keeps the player state system alive for as long as the audio system holds this adapter. No
    // copy of the switches is kept here, so a read goes to the profile and a write lands in it.
    explicit ProfileVolumeSettings(std::shared_ptr<IPlayerStateSystem> system) : _system(std::move(system)) {}
    std::pair<bool, bool> GetVolumeSettings() const override { return _system->GetVolumeSettings(); }
    void SetVolumeSettings(bool enableMusic, bool enableSfx) override { _system->SetVolumeSettings(enableMusic, enableSfx); }

private:
    std::shared_ptr<IPlayerStateSystem> _system;
};

// Sound banks are client-asset bundles.
class SoundbankBundles final : public ISoundbankBundles {
public:
    explicit SoundbankBundles(std::shared_ptr<IAssetBundleService> bundles) : _bundles(std::move(bundles)) {}
    // The bank id becomes the id of a bundle in the ClientAssets group. FreeBundle has to build
    // the identical location, or the bundle it frees would not be the one loaded here.
    platform::Task<Result<platform::ObjectRef<platform::AssetBundle>>> LoadBundle(const std::string& id,
                                                                                  platform::CancellationToken token) override {
        return _bundles->LoadBundle(AssetBundleLocation{id, AssetLocationGroup::ClientAssets}, std::move(token));
    }
    void FreeBundle(const std::string& id) override { _bundles->FreeBundle(AssetBundleLocation{id, AssetLocationGroup::ClientAssets}); }

private:
    std::shared_ptr<IAssetBundleService> _bundles;
};

// Tells an observer outside the game layer of every state that becomes the top of the stack.
class GameStateChangeRelay {
public:
    // The observer is copied into the handler, so the caller's function object may go away. The
    // subscription is a member and shares the relay's lifetime, which the container sets by
    // keeping the relay as a singleton.
    GameStateChangeRelay(platform::ISubscriber<GameStateChangedMessage>& changes, std::function<void(const std::string&)> observer)
        : _subscription(changes.Subscribe([observer](const GameStateChangedMessage& m) { observer(m.currentState); })) {}

private:
    platform::Subscription _subscription;
};

// One broker per message type. Factories in this scope take their publishers and subscribers from
// brokers: GameManager gets the publisher of GameStateChangedMessage and GameStateChangeRelay its
// subscriber, and RemoteXSystem gets the publishers of the three config-applied messages. A type
// that a factory asks for with Resolve needs a broker here or in another registration the resolver
// can reach; with TryResolve the member just stays empty.
void RegisterBrokers(platform::ContainerBuilder& builder) {
    platform::AddBroker<CurrencyChangedMessage>(builder);
    platform::AddBroker<PlayerWalletAddedMessage>(builder);
    platform::AddBroker<PlayerStateResourcesUpdatedMessage>(builder);
    platform::AddBroker<PlayerStateChangedMessage>(builder);
    platform::AddBroker<GameStateChangedMessage>(builder);
    platform::AddBroker<GameAnalyticsMessage>(builder);
    platform::AddBroker<DataXConfigAppliedMessage>(builder);
    platform::AddBroker<SellXConfigAppliedMessage>(builder);
    platform::AddBroker<LocXConfigAppliedMessage>(builder);
    platform::AddBroker<TutorialStepCompleteMessage>(builder);
    platform::AddBroker<SellXEventLifetimeMessage>(builder);
    platform::AddBroker<ResourceTriggerConsumedMessage>(builder);
    platform::AddBroker<GameResumedMessage>(builder);
    platform::AddBroker<GamePausedMessage>(builder);
    platform::AddBroker<GameFrozenMessage>(builder);
    platform::AddBroker<GameUnfrozenMessage>(builder);
    platform::AddBroker<GlomiteTierCompletedMessage>(builder);
    platform::AddBroker<PlayerNameChangedMessage>(builder);
    platform::AddBroker<ProfileUpdatedMessage>(builder);
    platform::AddBroker<ChapterScoreUpdatedMessage>(builder);
}

// A template object of the content, or none when it is missing (its registration then refuses to build).
template <typename T>
platform::ObjectRef<T> TemplateOf(const char* name) {
    auto object = platform::BuiltinAssets::Load<platform::GameObject>(name);
    return object.IsNull() ? platform::ObjectRef<T>() : object->GetComponent<T>();
}

// The config system's views of the twelve DataX kinds, which switch with the live configuration.
template <typename Source>
void RegisterDataXSource(platform::ContainerBuilder& builder, std::shared_ptr<Source> (IDataXConfigSystem::*view)()) {
    // The template type is deduced from the member function's return type, so callers name only
    // the view. The expression dereferences the resolved system first and then calls the member
    // through the pointer. As a singleton, the source is fetched from the system once and handed
    // out again afterwards, so the source object itself has to follow configuration changes; a new
    // object returned by the system later would not be noticed.
    builder.Register<Source>(Lifetime::Singleton, [view](IObjectResolver& r) { return (*r.Resolve<IDataXConfigSystem>().*view)(); })
        .AsSelf();
}

// The factories stored here resolve IDataXConfigSystem when a source is first asked for, not now.
// A further kind needs one more line with the system's member function for it.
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

// The content the level state is configured with, loaded once when the scope is configured.
struct LevelStateAssets {
    // Copying this struct copies references, not the content: the level state's factory holds one
    // copy, and the states it makes share the same loaded objects.
    platform::ObjectRef<ScoreConfiguration> score;
    platform::ObjectRef<TrialsConfiguration> trials;
    platform::ObjectRef<PlayerLevelConfiguration> playerLevel;
    platform::ObjectRef<WeaponSystemConfiguration> weapons;
    platform::ObjectRef<ChapterConfiguration> chapters;
};

// The references are returned as loaded, without a null test, so a missing asset does not stop the
// registration here; missing quest or store content, by contrast, throws.
LevelStateAssets LoadLevelStateAssets() {
    LevelStateAssets assets;
    assets.score = platform::BuiltinAssets::Load<ScoreConfiguration>("Level/ScoreConfiguration");
    assets.trials = platform::BuiltinAssets::Load<TrialsConfiguration>("Level/TrialsConfiguration");
    assets.playerLevel = platform::BuiltinAssets::Load<PlayerLevelConfiguration>("Player/PlayerLevelConfiguration");
    assets.weapons = platform::BuiltinAssets::Load<WeaponSystemConfiguration>("Weapons/WeaponSystemConfiguration");
    assets.chapters = platform::BuiltinAssets::Load<ChapterConfiguration>("Level/ChapterConfiguration");
    return assets;
}

// The request handlers of the level state and of its completion, each empty where no subsystem
// answers it.
void ResolveLevelStateHandlers(IObjectResolver& r, GameStateQuorvex::Dependencies& d,
                               QuorvexLevelCompletion::Services& c) {
    // The first target takes what the state itself uses, the second what its completion uses. The
    // calls are interleaved, and resolving can build a singleton on its first use, so sorting them
    // by target would change the order in which services are built.
    d.createScope = platform::TryHandlerOf<CreateScopeRequest, CreateScopeResponse>(r);
    d.disposeScope = platform::TryHandlerOf<DisposeScopeRequest, DisposeScopeResponse>(r);
    d.loadingScreen = platform::TryHandlerOf<LoadingScreenRequest, LoadingScreenResponse>(r);
    d.transitionScreen = platform::TryHandlerOf<TransitionScreenRequest, TransitionScreenResponse>(r);
    d.localizedString = platform::TryHandlerOf<LocalizedStringRequest, LocalizedStringResponse>(r);
    d.removeOverrider = platform::TryHandlerOf<RemoveOverriderRequest, RemoveOverriderResponse>(r);
    d.setHeartbeatMode = platform::TryHandlerOf<SetHeartbeatModeRequest, SetHeartbeatModeResponse>(r);
    d.analyticsSetProperty = platform::TryHandlerOf<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>(r);
    c.dispenseHandler = platform::TryHandlerOf<ResourceDispenseRequest, ResourceDispenseResponse>(r);
    d.getEquippedGearId = platform::TryHandlerOf<PlayerStateGetEquippedGearIdRequest, PlayerStateGetEquippedGearIdResponse>(r);
    d.getRandomGear = platform::TryHandlerOf<PlayerStateGetRandomGearRequest, PlayerStateGetRandomGearResponse>(r);
    d.updateEquippedGear = platform::TryHandlerOf<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse>(r);
    d.getEvolveUnlockedBigSkill = platform::TryHandlerOf<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                                    PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>(r);
    c.getBestTimeHandler = platform::TryHandlerOf<PlayerStateGetBestTimeRequest, PlayerStateGetBestTimeResponse>(r);
    c.setBestTimeHandler = platform::TryHandlerOf<PlayerStateSetBestTimeRequest, PlayerStateSetBestTimeResponse>(r);
    c.getRewardStateHandler =
        platform::TryHandlerOf<PlayerStateGetChapterRewardStateRequest, PlayerStateGetChapterRewardStateResponse>(r);
    c.setRewardStateHandler =
        platform::TryHandlerOf<PlayerStateSetChapterRewardStateRequest, PlayerStateSetChapterRewardStateResponse>(r);
    // The completion needs this handler too: FillLevelCompletion copies it from d, so it has to be
    // set before that call.
    d.getReviveTimes = platform::TryHandlerOf<PlayerStateGetReviveTimesRequest, PlayerStateGetReviveTimesResponse>(r);
    d.updateReviveTimes = platform::TryHandlerOf<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse>(r);
    d.getSecrets = platform::TryHandlerOf<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse>(r);
    c.currentLevelHandler =
        platform::TryHandlerOf<PlayerStateGetCurrentLevelRequest, PlayerStateGetCurrentLevelResponse>(r);
    c.getChapterScoreHandler =
        platform::TryHandlerOf<PlayerStateGetChapterScoreRequest, PlayerStateGetChapterScoreResponse>(r);
    c.setChapterScoreHandler =
        platform::TryHandlerOf<PlayerStateSetChapterScoreRequest, PlayerStateSetChapterScoreResponse>(r);
}

// The messages, systems and data of the level state and of its completion; resolved after the
// handlers, in this order.
void ResolveLevelStateServices(IObjectResolver& r, GameStateQuorvex::Dependencies& d,
                               QuorvexLevelCompletion::Services& c) {
    // Four of the members set here, the player state, game analytics, mediation kit and level
    // storage, are later copied into the completion by FillLevelCompletion, so leaving one out
    // empties it in both places.
    d.buttonClickedSubscriber = r.TryResolve<platform::ISubscriber<ButtonClickedMessage>>();
    d.appLifetimeSubscriber = r.TryResolve<platform::ISubscriber<AppLifetimeEventMessage>>();
    c.questTrackingPublisher = r.TryResolve<platform::IPublisher<QuestTrackingMessage>>();
    d.audioSystem = r.TryResolve<IAudioSystem>();
    d.timingService = r.TryResolve<ITimingService>();
    d.sellXSystem = r.TryResolve<ISellXSystem>();
    d.badgeSystem = r.TryResolve<IBadgeSystem>();
    d.playerInventorySystem = r.TryResolve<IPlayerInventorySystem>();
    d.gameAnalyticsSystem = r.TryResolve<IGameAnalyticsSystem>();
    d.playerStateSystem = r.TryResolve<IPlayerStateSystem>();
    d.gameSceneSystem = r.TryResolve<IGameSceneSystem>();
    d.gearAssetsSystem = r.TryResolve<IGearAssetsSystem>();
    c.analyticsStateSystem = r.TryResolve<IAnalyticsStateSystem>();
    d.adConsentSystemRequests = r.TryResolve<IAdConsentSystemRequests>();
    d.adSystemRequests = r.TryResolve<IAdSystemRequests>();
    // No mediation kit until the ads subsystem is built: the level's start and finish go unlogged there.
    d.adMediationKit = r.TryResolve<platform::IAdMediationKit>();
    d.levelStateStorage = r.TryResolve<IStateStorage<LevelState>>();
    d.globalDataSource = r.TryResolve<IDataSource<GameGlobalData>>();
}

// The rest of what the level's completion works with, shared with the level state.
void FillLevelCompletion(IObjectResolver& r, const GameStateQuorvex::Dependencies& d, const LevelStateAssets& assets,
                         QuorvexLevelCompletion::Services& completion) {
    // Reads d, so both resolving functions must have run before; called earlier, it would copy
    // empty pointers without an error. Copying the pointers instead of resolving again makes the
    // completion use the very objects the level state uses.
    completion.levelStateStorage = d.levelStateStorage;
    completion.playerStateSystem = d.playerStateSystem;
    completion.gameAnalyticsSystem = d.gameAnalyticsSystem;
    // The callback holds its own shared pointer to the analytics system. Without that system it
    // stays unset instead of wrapping a null pointer, so a caller can test it before the call.
    if (auto analytics = d.gameAnalyticsSystem)
        completion.resendIdentify = [analytics](bool withStateUpdate) { analytics->ResendIdentify(withStateUpdate); };
    completion.adMediationKit = d.adMediationKit;
    completion.resourceParser = r.TryResolve<IResourceParserSystem>();
    completion.squashConvertHandler =
        platform::TryHandlerOf<ResourceSquashConvertRequest, ResourceSquashConvertResponse>(r);
    completion.chapterDataSource = r.TryResolve<IDataCollectionSource<int32_t, ChapterData>>();
    completion.getReviveTimesHandler = d.getReviveTimes;
    completion.scoreConfiguration = assets.score;
    completion.playerLevelConfiguration = assets.playerLevel;
}

std::shared_ptr<GameStateQuorvex> MakeLevelState(IObjectResolver& r, platform::ObjectRef<platform::ScopeComponent> gameScope,
                                                 const LevelStateAssets& assets) {
    // Runs for each level state the container makes, so a new state starts with its own
    // dependencies and completion services; only the scope reference and the content in assets
    // carry over from registration. The game manager is the one service taken with Resolve; the
    // others may be empty.
    GameStateQuorvex::Dependencies d;
    auto completion = std::make_shared<QuorvexLevelCompletion::Services>();
    d.gameManager = r.Resolve<IGameManager>();
    d.currentScope = gameScope;
    ResolveLevelStateHandlers(r, d, *completion);
    ResolveLevelStateServices(r, d, *completion);
    d.weaponSystemConfiguration = assets.weapons;
    d.trialsConfiguration = assets.trials;
    FillLevelCompletion(r, d, assets, *completion);
    // Comes after FillLevelCompletion because the pushes are handed the filled services, and after
    // d.gameManager is set. The completion is a shared pointer, so it can live on in the pushes
    // once this function returns.
    d.overlays = GameStateQuorvex::StateOverlayPushes(d.gameManager, completion, assets.chapters);
    return std::make_shared<GameStateQuorvex>(std::move(d));
}

// The level state and the hub and social popups it pushes. A service the scope lacks resolves
// empty; the step that needs it then fails with its own error.
void RegisterLevelState(platform::ContainerBuilder& builder, platform::ObjectRef<platform::ScopeComponent> gameScope) {
    // Loaded once, when the scope is configured. The factory below captures the result by value,
    // so a replayed level gets a new transient state without loading the content again.
    const LevelStateAssets assets = LoadLevelStateAssets();
    builder.Register<GameStateQuorvex>(Lifetime::Transient,
                                       [gameScope, assets](IObjectResolver& r) { return MakeLevelState(r, gameScope, assets); })
        .AsSelf();
    // The hub, below the level's floor, switches to it by name.
    RegisterNamedGameState<GameStateQuorvex, GameStateQuorvexContext>(builder);
    // The level's terms popup opens the legal pages: the hub's scope, which has its own, is gone then.
    CustomerSupportSystem::Register(builder);
    // Clicks, screens and player state are required, so building the popup fails when one of them
    // is absent. Reporting, the UI root and customer support are optional and may be empty in the
    // finished state.
    builder.Register<GameStateTermsAndPrivacy>(Lifetime::Transient, [](IObjectResolver& r) {
               GameStateTermsAndPrivacy::Dependencies d;
               d.clicks = r.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
               d.screenSystem = r.Resolve<IScreenSystem>();
               d.playerStateSystem = r.Resolve<IPlayerStateSystem>();
               d.report = platform::TryHandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r);
               d.uiRoot = platform::TryHandlerOf<UIRootRequest, UIRootResponse>(r);
               d.customerSupport = r.TryResolve<ICustomerSupportSystem>();
               return std::make_shared<GameStateTermsAndPrivacy>(std::move(d));
           })
        .AsSelf();
    RegisterSecretPopups(builder, platform::BuiltinAssets::Load<SecretsConfiguration>("Game/SecretsConfiguration").Lock());
}

// The groups below register in the order the scope always has: the container builds eager
// instances and resolves duplicates by it, so a group moves only as a whole and in place.

void RegisterAudio(platform::ContainerBuilder& builder) {
    // One singleton stands behind the audio interface and the request handlers listed below, so
    // requests of different kinds meet the same mixer and clips. SetHeartbeatModeRequest, which
    // the level state looks up, is among them. The profile switches and the bundles reach the
    // audio system through the two adapters above; the timing service is its one optional input.
    builder.Register<AudioSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               AudioConfiguration audio;
               audio.mixer = platform::AudioMixer::Create("Mixer", {"Master", "Master/SFX", "Master/BGM"},
                                                          {{"VolumeSFX", 0.0f}, {"VolumeBGM", 0.0f}});
               // The banks register clips of the same names, so the tracks' volumes can be set by id.
               for (const char* track : {"Audio/Music/BGM_Metagame", "Audio/Music/BGM_Quorvex"})
                   audio.musicClips.push_back(platform::BuiltinAssets::Load<platform::AudioClip>(track));
               return std::make_shared<AudioSystem>(std::move(audio),
                                                    std::make_shared<ProfileVolumeSettings>(r.Resolve<IPlayerStateSystem>()),
                                                    std::make_shared<SoundbankBundles>(r.Resolve<IAssetBundleService>()),
                                                    r.TryResolve<ITimingService>());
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
}

// The game's screens, overlays, scene and background, and the level screens' game-wide services.
void RegisterInterface(platform::ContainerBuilder& builder) {
    RegisterGameScreenSystem(builder, platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration"));
    RegisterParentOverriderSystem(builder, platform::BuiltinAssets::Load<platform::GameObject>("UI/ParentOverrider/UIParentOverrider"));
    RegisterGameTooltipSystem(builder, platform::BuiltinAssets::Load<GameTooltipConfiguration>("UI/Tooltips/GameTooltipConfiguration"));
    RegisterGamePointerHintSystem(
        builder, platform::BuiltinAssets::Load<GamePointerHintConfiguration>("UI/PointerHints/GamePointerHintConfiguration"));
    RegisterScopeTransitionService(
        builder, platform::BuiltinAssets::Load<ScopeTransitionScreenConfiguration>("UI/Transitions/ScopeTransitionScreenConfiguration"));
    RegisterGameSceneSystem(builder, platform::BuiltinAssets::Load<platform::GameObject>("Level/Camera/QuorvexCameraController"),
                            platform::BuiltinAssets::Load<ChapterConfiguration>("Level/ChapterConfiguration"));
    // The level's background outlives a level scope, so a replay of the same chapter keeps it.
    builder.Register<GameBackgroundSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               // The dependencies are looked up when the background is first asked for, not now,
               // so services from groups registered further down can be used. All five are
               // required.
               return std::make_shared<GameBackgroundSystem>(r.Resolve<IAssetBundleService>(),
                                                             r.Resolve<IDataSource<ChapterData>>(), r.Resolve<ITimingService>(),
                                                             r.Resolve<IGameSceneSystem>(), r.Resolve<IPlayerStateSystem>());
           })
        .As<IGameBackgroundSystem>();
    RegisterLevelScreenGameServices(builder);
}

// The live configuration: the backend's documents, the config system and its views.
void RegisterRemoteConfiguration(platform::ContainerBuilder& builder, std::shared_ptr<const GameScopeConfiguration> config) {
    // The factory captures config as a shared pointer, so the settings are still there when the
    // system is first built, possibly long after Configure has returned.
    builder.Register<RemoteXSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               auto backend = platform::BuiltinAssets::Load<BackendConfiguration>("RemoteX/BackendConfiguration");
               // Thrown when the system is first resolved, since the load sits inside the factory.
               // RegisterLeaderboardServices loads the same asset during Configure and throws the
               // same error, so a scope without it already fails there.
               if (backend.IsNull()) throw platform::InvalidOperationException("The backend configuration is missing");
               // Asks for the concrete class, so the player state registration has to offer that
               // type too, not only IPlayerStateSystem.
               auto players = r.Resolve<PlayerStateSystem>();
               // The system gets its own copy of the backend settings, separate from the asset.
               // The user id is passed as a function and not as text, so a call made after the id
               // changes returns the new one; that function keeps the player state system alive.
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
    // RemoteXSystem and the views registered below resolve this one singleton through
    // IDataXConfigSystem, so the live configuration and its readers meet in the same object. It is
    // created from the sources built into the game.
    builder.Register<DataXConfigSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               return DataXBuiltInSources::Load().CreateConfigSystem(r.Resolve<ITimingService>(), config->remoteConfig);
           })
        .As<IDataXConfigSystem>();
    RegisterDataXSources(builder);
}

// The profile, the stored level, the caches and the first download.
void RegisterProfileAndStorage(platform::ContainerBuilder& builder, std::shared_ptr<const GameScopeConfiguration> config) {
    RegisterPlayerState(builder, config->timeSettings);
    PlayerStateStartupProfile::Register(builder);
    // The level state is kept in the persistent folder, while CacheSystem below gets the temporary
    // one. The two must not be swapped, since the platform may empty a temporary folder. A
    // subscriber of AppRestartRequestedMessage has to be available when the storage is first
    // resolved.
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
    // Localization, loading screen, dialog and app reset must have handlers when this system is
    // first resolved, whereas the level state treats its handlers as optional. The remoteConfig
    // value is the same one that RemoteXSystem and DataXConfigSystem receive.
    builder.Register<InitialAssetsDownloadSystem>(Lifetime::Singleton, [config](IObjectResolver& r) {
               InitialAssetsDownloadSystem::Dependencies deps;
               deps.firstLoadItems = config->firstLoadItems;
               deps.assetBundleService = r.Resolve<IAssetBundleService>();
               deps.localization = HandlerOf<LocalizedBatchRequest, LocalizedBatchResponse>(r);
               deps.loadingScreen = HandlerOf<LoadingScreenRequest, LoadingScreenResponse>(r);
               deps.dialog = HandlerOf<ShowDialogRequest, ShowDialogResponse>(r);
               deps.appReset = HandlerOf<AppResetRequest, AppResetResponse>(r);
               deps.remoteConfig = config->remoteConfig;
               return std::make_shared<InitialAssetsDownloadSystem>(std::move(deps));
           })
        .As<IInitialAssetsDownloadSystem>();
}

// The engine's generator, the particles and the overlays above the screens.
void RegisterSharedPresentation(platform::ContainerBuilder& builder) {
    // The game draws through the engine's one generator.
    builder.RegisterInstance(std::static_pointer_cast<IRandomSource>(EngineSingletonRandomSource::instance())).As<IRandomSource>();
    // Without the shipped configuration no fly-to controller exists, and every flight falls back to moving its view.
    std::shared_ptr<const GameParticleConfiguration> particles =
        platform::BuiltinAssets::Load<GameParticleConfiguration>("GameParticles/GameParticleConfiguration").Lock();
    // Lock gives null when the asset is missing. An empty configuration then takes its place, so
    // the registration still gets a valid pointer and the problem shows only in the log; quests
    // and store throw in the same situation.
    if (!particles) {
        GameLogger::LogError("[GameScope] The content has no GameParticles/GameParticleConfiguration");
        particles = std::make_shared<GameParticleConfiguration>();
    }
    RegisterGameParticleSystem(builder, std::move(particles));
    RegisterFocusOverlaySystem(builder, TemplateOf<FocusOverlayView>("UI/Focus/FocusOverlay"));
    RegisterBusySpinnerSystem(builder, platform::BuiltinAssets::Load<BusySpinnerConfiguration>("UI/Busy/BusySpinnerConfiguration"));
}

// The formatting, granting and presentation of rewards, prices and costs.
void RegisterResources(platform::ContainerBuilder& builder) {
    ResourceFormattingSystem::Register(builder);
    ResourceDispenserSystem::Register(builder);
    RegisterResourcePresentation(builder);
}

// The game analytics funnel and the social sign-in.
void RegisterAnalyticsAndSocialLogin(platform::ContainerBuilder& builder, const GameScopeConfiguration& config) {
    GameAnalyticsSystem::Register(builder);
    // RegisterSettings and RegisterStartupStates are given this file too. The three take it from
    // the same config method, so sign-in and the save choice stay on one path.
    SocialLoginSystem::Register(builder, config.DownloadedSaveFile());
}

// The character's stats and the character page, over the gear tables of the content.
void RegisterCharacter(platform::ContainerBuilder& builder) {
    // Lock gives shared pointers that the registrations can keep after this function returns. A
    // missing table becomes a null pointer and is passed on as such, without an error here.
    CharacterConfigurations tables;
    tables.gearLevelsConfiguration = platform::BuiltinAssets::Load<GearLevelsConfiguration>("Gear/GearLevelsConfiguration").Lock();
    tables.gearAbillitiesConfiguration = platform::BuiltinAssets::Load<GearAbilityConfiguration>("Gear/GearAbilityConfiguration").Lock();
    tables.evolveConfiguration = platform::BuiltinAssets::Load<EvolveConfiguration>("Gear/EvolveConfiguration").Lock();
    tables.secretsConfiguration = platform::BuiltinAssets::Load<SecretsConfiguration>("Game/SecretsConfiguration").Lock();
    // One set of the character's values: those the level's own player stats are configured with.
    if (auto level = platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration"); !level.IsNull())
        tables.playerStatsConfiguration = level->playerStatsConfiguration;
    // Has to come before RegisterCharacterSystems, which is given tables by move: after that the
    // two gear pointers passed here could be empty. The lambda makes the hub popup launcher: given
    // a resolver, it takes the manager from it and returns callbacks for settings, extra energy
    // and quit.
    RegisterGearPopups(builder, tables.gearLevelsConfiguration, tables.gearAbillitiesConfiguration, [](IObjectResolver& r) {
        // The manager owns the gear popup while it runs, so the push holds the manager only weakly.
        std::weak_ptr<IGameManager> manager = r.Resolve<IGameManager>();
        HubPopupLauncher popups;
        popups.settings = [manager](platform::CancellationToken token) {
            // The lock gives a strong pointer for the length of the call, so the manager cannot go
            // away between the test and the push. When it is already gone, the callback returns a
            // completed task, and the caller sees a finished push instead of an error.
            auto live = manager.lock();
            if (!live) return platform::Task<>::Completed();
            return live->EnqueuePushState<GameStateSettings>(GameStateSettings::Context{}, std::move(token));
        };
        popups.extraEnergy = [manager](HubReferences hub, platform::CancellationToken token) {
            auto live = manager.lock();
            if (!live) return platform::Task<>::Completed();
            // Pushed by name, unlike settings and quit, so a state must be registered under
            // EXTRA_ENERGY by the time the callback runs. The hub's references are converted into
            // the context that state takes.
            return live->EnqueuePushStateByName(GameStateNames::EXTRA_ENERGY, hub.Into<GameStateExtraEnergyContext>(), std::move(token));
        };
        popups.quit = [manager](platform::CancellationToken token) {
            auto live = manager.lock();
            if (!live) return platform::Task<>::Completed();
            return live->EnqueuePushState<GameStateQuit>(GameStateQuit::Context{}, std::move(token));
        };
        return popups;
    });
    // After this move, tables must not be read again. The callback is handed the manager by
    // reference for the call, so unlike the popup launcher it needs neither a weak pointer nor a
    // test.
    RegisterCharacterSystems(builder, std::move(tables), [](IGameManager& manager, int32_t secretId, platform::CancellationToken token) {
        return manager.EnqueuePushState<GameStateSecretFound>(GameStateSecretFoundContext{secretId}, std::move(token));
    });
}

// The daily and weekly quests, achievements and their counters.
void RegisterQuests(platform::ContainerBuilder& builder) {
    auto quests = platform::BuiltinAssets::Load<QuestEventConfiguration>("Game/QuestEventConfiguration");
    // Thrown while the scope is being configured, so missing quest content stops the start before
    // the container is built.
    if (quests.IsNull()) throw platform::InvalidOperationException("The content has no Game/QuestEventConfiguration");
    RegisterQuestEvent(builder, std::make_shared<const QuestEventConfiguration>(*quests.Get()));
}

// The store with its product prices and purchases, and the crate opening, over the store's content.
void RegisterStore(platform::ContainerBuilder& builder) {
    auto store = platform::BuiltinAssets::Load<StoreConfiguration>("Game/StoreConfiguration");
    if (store.IsNull()) throw platform::InvalidOperationException("The content has no Game/StoreConfiguration");
    RegisterStoreSystem(builder, store->ResourcesLocalization());
    StoreProductService::Register(builder);
    RegisterCrateState(builder);
}

// The leaderboard store, the score push (which writes on the production back end only), and the
// leaderboard and profile popups.
void RegisterLeaderboardServices(platform::ContainerBuilder& builder, const GameScopeConfiguration& config) {
    auto backend = platform::BuiltinAssets::Load<BackendConfiguration>("RemoteX/BackendConfiguration");
    if (backend.IsNull()) throw platform::InvalidOperationException("The backend configuration is missing");
    RegisterLeaderboard(builder, config.cloudDatabase, backend->environment);
    RegisterProfileState(builder);
}

// The settings popup, which offers the save choice when a newly linked account has a cloud save,
// the quit popup of the back key and the rate-us popups.
void RegisterSettings(platform::ContainerBuilder& builder, const GameScopeConfiguration& config) {
    RegisterSettingsState(builder, config.DownloadedSaveFile(),
                          [](IGameManager& manager, GameStateChooseFileSaveContext context, platform::CancellationToken token) {
                              return manager.EnqueuePushState<GameStateChooseFileSave>(std::move(context), std::move(token));
                          });
    // The hub opens both by name.
    RegisterNamedGameState<GameStateSettings, GameStateSettings::Context>(builder);
    // Reachable in two ways: AsSelf lets the popup launcher of RegisterCharacter push the state by
    // type, and the named registration below lets the hub open it by name. Screens and clicks are
    // required; the analytics report and the haptics may be empty.
    builder.Register<GameStateQuit>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<GameStateQuit>(r.Resolve<IScreenSystem>(), r.Resolve<platform::ISubscriber<ButtonClickedMessage>>(),
                                                      platform::TryHandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r),
                                                      platform::TryHandlerOf<HapticServiceActivateRequest, HapticServiceActivateResponse>(r));
           })
        .AsSelf();
    RegisterNamedGameState<GameStateQuit, GameStateQuit::Context>(builder);
    RegisterRateUsStates(builder);
}

// The patrol, trials and chapter map popups over the chapter settings of the content.
void RegisterProgressionPopups(platform::ContainerBuilder& builder) {
    // One shared pointer serves the patrol, the chapter map and the trials, so the three read the
    // same chapter object. It is null when the content is missing; no test is made here.
    std::shared_ptr<const ChapterConfiguration> chapters = platform::BuiltinAssets::Load<ChapterConfiguration>("Level/ChapterConfiguration").Lock();
    auto allGears = platform::BuiltinAssets::Load<AllGearsConfiguration>("Rewards/AllGearsConfiguration").Lock();
    RegisterPatrol(builder, chapters, allGears);
    RegisterChaptersMap(builder, chapters);
    RegisterNamedGameState<GameStatePatrol, GameStatePatrolContext>(builder);
    RegisterNamedGameState<GameStateChaptersMap, GameStateChaptersMapContext>(builder);
    TrialsConfigurations trials;
    trials.chapterConfiguration = chapters;
    trials.trialRewardConfiguration = platform::BuiltinAssets::Load<TrialRewardConfiguration>("Level/TrialRewardConfiguration").Lock();
    trials.trialsConfiguration = platform::BuiltinAssets::Load<TrialsConfiguration>("Level/TrialsConfiguration").Lock();
    RegisterTrials(builder, std::move(trials));
}

void RegisterHubState(platform::ContainerBuilder& builder, platform::ObjectRef<platform::ScopeComponent> gameScope,
                      const GameScopeConfiguration& config) {
    RegisterMetagameState(builder, gameScope, MetagameStateObservers{config.onHubEntered, config.onHubLoopPass});
}

// The runner's observer of the state stack, when it has one, and the game manager.
void RegisterGameManagement(platform::ContainerBuilder& builder, const GameScopeConfiguration& config) {
    if (config.onGameStateEntered) {
        auto observer = config.onGameStateEntered;
        // No factory in this file asks for the relay, which exists only for its subscription.
        // Without Eager it would not be built, and the observer would hear nothing.
        builder.Register<GameStateChangeRelay>(Lifetime::Singleton, [observer](IObjectResolver& r) {
                   return std::make_shared<GameStateChangeRelay>(*r.Resolve<platform::ISubscriber<GameStateChangedMessage>>(), observer);
               })
            .AsSelf()
            .Eager();
    }

    // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing:
    // dropping it does not delete the resolver, and the manager does not keep its own container
    // alive in a cycle. In return, the manager must not use the resolver once the scope is gone.
    // The same singleton answers IsStateInHierarchyRequest, so that handler sees the manager's own
    // states.
    builder.Register<GameManager>(Lifetime::Singleton, [](IObjectResolver& r) {
               // The manager lives and is disposed inside this scope, so it borrows the scope's resolver.
               std::shared_ptr<IObjectResolver> scope(std::shared_ptr<void>(), &r);
               return std::make_shared<GameManager>(scope, r.Resolve<platform::IPublisher<GameStateChangedMessage>>());
           })
        .As<IGameManager, platform::IRequestHandler<IsStateInHierarchyRequest, IsStateInHierarchyResponse>>();
}

}  // namespace

void GameScope::Configure(platform::ContainerBuilder& builder) {
    // The configuration has to be set before the scope is configured. The local copy shares
    // ownership, and functions that take it as a shared pointer pass that on to their factories.
    // Those given *config hold a plain reference and must copy what a factory needs later.
    if (!_config) throw platform::InvalidOperationException("GameScope has no configuration");
    auto config = _config;

    RegisterAudio(builder);
    RegisterInterface(builder);
    RegisterRemoteConfiguration(builder, config);
    RegisterProfileAndStorage(builder, config);
    RegisterSharedPresentation(builder);
    RegisterResourceParserAndConverter(builder);
    RegisterResources(builder);
    RegisterSellX(builder, config->persistentDataFolder);
    RegisterSellXPresentation(builder);
    RegisterAnalyticsAndSocialLogin(builder, *config);
    RegisterGearSystems(builder);
    RegisterEvolve(builder, platform::BuiltinAssets::Load<EvolveConfiguration>("Gear/EvolveConfiguration"));
    RegisterCharacter(builder);
    RegisterQuests(builder);
    RegisterStore(builder);
    RegisterProgressionPopups(builder);
    RegisterSettings(builder, *config);
    RegisterLeaderboardServices(builder, *config);
    RegisterStartupStates(builder, config->internet, config->DownloadedSaveFile());
    // The scope passes itself as an object reference. The level state keeps it as its
    // currentScope, and the hub registration gets the same reference on the next line.
    RegisterLevelState(builder, platform::ObjectRef<platform::ScopeComponent>(this));
    RegisterHubState(builder, platform::ObjectRef<platform::ScopeComponent>(this), *config);
    // Comes after the factories that use these brokers, which works because they look them up when
    // they run, not when they are registered.
    RegisterBrokers(builder);
    RegisterGameManagement(builder, *config);
}

void GameScope::InitDebugger() {
    // Without a panel there is nothing to attach to, and both option members stay null, which
    // OnDestroy reads as nothing to undo.
    auto* panel = platform::DeveloperPanel::Instance();
    if (!panel) return;
    // Runs before the container test, so the panel itself comes up even when the scope has no
    // container; only the two option pages are then left out.
    panel->Init();
    if (!container()) return;
    _debugOptions = std::make_shared<GameScopeDebugOptions>(container());
    panel->AddOptionContainer(_debugOptions);
    // The chapter options capture the container by shared pointer and resolve their services from
    // it when an option is used, so they keep it alive until they are released.
    _chapterOptions = ChapterDebugOptions::FromContainer(container());
    panel->AddOptionContainer(_chapterOptions);
}

void GameScope::OnDestroy() {
    // InitDebugger sets both members together, so testing the first stands for the pair.
    if (!_debugOptions) return;
    // The panel may already be gone while the scope is torn down; then only the members are
    // released. When it is present, the pages are removed before the resets, because the removal
    // needs the pointers. A page left behind would still offer options that act on this scope's
    // container.
    if (auto* panel = platform::DeveloperPanel::Instance()) {
        panel->RemoveOptionContainer(_debugOptions);
        panel->RemoveOptionContainer(_chapterOptions);
    }
    _debugOptions.reset();
    _chapterOptions.reset();
}

}  // namespace quorvex
