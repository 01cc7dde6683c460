/*
 * Registers the hub state so that each resolve builds a new one from the game scope's services.
 * The configuration assets are loaded once, at registration, and captured by value in the factory,
 * so successive hub states share them. On a resolve the factory fills one services struct in steps
 * (scope and game manager, handlers, services, assets, observers, the push callback) and moves it
 * into the state. The states for feature unlocks and extra energy are registered in the same call.
 */
#include "App/Scopes/MetagameStateRegistration.h"

#include <memory>
#include <utility>

#include "platform/assets/BuiltinAssets.h"
#include "platform/di/IObjectResolver.h"
#include "platform/kits/remoteconfig/IRemoteConfigService.h"
#include "platform/scene/GameObject.h"

#include "AssetManagement/IAssetBundleService.h"
#include "Contracts/IGameSceneSystem.h"
#include "Contracts/IRewardViewSystem.h"
#include "Contracts/ISwipeDetectionController.h"
#include "Contracts/ITrialsSystem.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/GearConfigs/EvolveConfiguration.h"
#include "Data/PlayerRecords/PlayerProfileConfiguration.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/Character/ICharacterSystem.h"
#include "Game/Evolve/IEvolveSystem.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/Leaderboard/ILeaderboardService.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/PlayerState/PlayerLevelConfiguration.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Game/Store/IStoreSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Hub/Energy/ExtraEnergyRegistration.h"
#include "Hub/FeatureUnlock/GameStateMetaFeatureUnlock.h"
#include "Hub/State/GameStateMetagame.h"
#include "Profiling/ITimingService.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "UI/Background/IGameBackgroundSystem.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "UI/Tiles/Tiles.h"

namespace quorvex {

using platform::IObjectResolver;

namespace {

// A handler pointer matches both overloads, and partial ordering picks this more specialised one.
// The request and response types are deduced from the field, so the field's declared type alone
// decides what is looked up.
template <typename Req, typename Resp>
void Resolve(IObjectResolver& r, std::shared_ptr<platform::IRequestHandler<Req, Resp>>& handler) {
    handler = r.TryResolve<platform::IRequestHandler<Req, Resp>>();
}
// Takes the other fields: subscribers, data sources, systems. The result of TryResolve is stored
// unchecked, so a service that is not offered leaves the field empty and the building of the state
// goes on.
template <typename T>
void Resolve(IObjectResolver& r, std::shared_ptr<T>& service) {
    service = r.TryResolve<T>();
}

// The configuration assets the hub reads, loaded once when the scope is configured.
struct HubAssets {
    // The factory keeps a copy of this struct, and copying it copies references, not assets. The
    // player profile is the one held by shared pointer, because the services struct takes it in
    // that form.
    platform::ObjectRef<ChapterConfiguration> chapters;
    platform::ObjectRef<PlayerLevelConfiguration> playerLevels;
    platform::ObjectRef<EvolveConfiguration> evolve;
    // The pictures and frames the resource bar shows the player's profile with.
    std::shared_ptr<const PlayerProfileConfiguration> playerProfile;
    // The tile the character page makes every gear icon from.
    platform::ObjectRef<platform::GameObject> gearTile;
};

// Fills the request handlers of the services struct. Nothing connects the struct to this list but
// the lines themselves: a handler field added to the struct stays at its default until it gets a
// line here.
void ResolveHandlers(IObjectResolver& r, GameStateMetagameServices& s) {
    Resolve(r, s._loadingScreen);
    Resolve(r, s._scopeCreator);
    Resolve(r, s._scopeDisposer);
    Resolve(r, s._transitionHandler);
    Resolve(r, s._uiRootHandler);
    Resolve(r, s._getResourceHudRootHandler);
    Resolve(r, s._getBottomHudRootHandler);
    Resolve(r, s._cameraRequestHandler);
    Resolve(r, s._localizedStringHandler);
    Resolve(r, s._tooltipHandler);
    Resolve(r, s._hapticFeedbackHandler);
    Resolve(r, s._notificationHandler);
    Resolve(r, s._soundHandler);
    Resolve(r, s._setSoundVolumeReqRes);
    Resolve(r, s._timeRequest);
    Resolve(r, s._analyticsHandler);
    Resolve(r, s._currencyRequestHandler);
    Resolve(r, s._resourceFormattingHandler);
    Resolve(r, s._resourceDispenser);
    Resolve(r, s._resourcePresentHandler);
    Resolve(r, s._playerStateOpenClosedTimesRequest);
    Resolve(r, s._refillEnergyHandler);
    Resolve(r, s._lastEnergyRefillRequest);
    Resolve(r, s._energyResetTimerHandler);
    Resolve(r, s._getCurrentEvolveUnlockedSkillHandler);
    Resolve(r, s._getIsTutorialCompletedHandler);
    Resolve(r, s._setIsTutorialCompletedHandler);
    Resolve(r, s._resetTutorialCompletedHandler);
    Resolve(r, s._liveMapAndChapterHandler);
    Resolve(r, s._patrolTimesHandler);
    Resolve(r, s._playerStateRequest);
}

// Fills the subscribers, data sources and systems in the same way as the handlers. Any of them may
// come out empty without an exception from here, unlike the game manager, which the factory asks
// for with Resolve before this runs.
void ResolveServices(IObjectResolver& r, GameStateMetagameServices& s) {
    Resolve(r, s._buttonSubscriber);
    Resolve(r, s._appLifetimeEventSubscriber);
    Resolve(r, s._currencySubscriber);
    Resolve(r, s._localizationChangedSubscriber);
    Resolve(r, s._profileUpdatedSubscriber);
    Resolve(r, s._extraEnergyPopUpData);
    Resolve(r, s._chapterData);
    Resolve(r, s._globalData);
    Resolve(r, s._gearDataSource);
    Resolve(r, s._leaderboardDataSource);
    Resolve(r, s._timingService);
    Resolve(r, s._audioSystem);
    Resolve(r, s._sellXSystem);
    Resolve(r, s._badgeSystem);
    Resolve(r, s._playerStateSystem);
    Resolve(r, s._analyticsSystem);
    Resolve(r, s._rewardViewSystem);
    Resolve(r, s._timeSystem);
    Resolve(r, s._playerInventorySystem);
    Resolve(r, s._converterSystem);
    Resolve(r, s._gameBackgroundSystem);
    Resolve(r, s._gameSceneSystem);
    Resolve(r, s._assetBundleService);
    Resolve(r, s._busySpinnerSystem);
    Resolve(r, s._gearAssetsSystem);
    Resolve(r, s._resourceParserSystem);
    Resolve(r, s._gameScreenSystem);
    Resolve(r, s._swipeDetectionController);
    Resolve(r, s._characterSystem);
    Resolve(r, s._evolveSystem);
    Resolve(r, s._trialsSystem);
    Resolve(r, s._storeSystem);
    Resolve(r, s._remoteConfigService);
    Resolve(r, s._leaderboardService);
}

// The announcement of a bottom-bar page opened for the first time, pushed over the hub.
void RegisterFeatureUnlock(platform::ContainerBuilder& builder) {
    // Transient, so an announcement is a new state each time it is resolved. Both arguments come
    // from TryResolve and may be empty.
    builder.Register<GameStateMetaFeatureUnlock>(platform::Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<GameStateMetaFeatureUnlock>(
                   r.TryResolve<IScreenSystem>(), r.TryResolve<platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>());
           })
        .AsSelf();
}

}  // namespace

// Runs once per scope configuration. The loads happen here and not in the factory, so re-entering
// the hub does not load the assets again. The game scope reference and the observers are captured
// alongside them and are handed to each hub state the factory builds.
void RegisterMetagameState(platform::ContainerBuilder& builder, platform::ObjectRef<platform::ScopeComponent> gameScope,
                           MetagameStateObservers observers) {
    HubAssets assets;
    assets.chapters = platform::BuiltinAssets::Load<ChapterConfiguration>("Level/ChapterConfiguration");
    assets.playerLevels = platform::BuiltinAssets::Load<PlayerLevelConfiguration>("Player/PlayerLevelConfiguration");
    assets.evolve = platform::BuiltinAssets::Load<EvolveConfiguration>("Gear/EvolveConfiguration");
    assets.gearTile = platform::BuiltinAssets::Load<platform::GameObject>("Metagame/Screens/CharacterGearTile");
    assets.playerProfile = platform::BuiltinAssets::Load<PlayerProfileConfiguration>("Player/PlayerProfileConfiguration").Lock();
    builder
        .Register<GameStateMetagame>(platform::Lifetime::Transient,
                                     [gameScope, assets, observers](IObjectResolver& r) {
                                         // The struct is local to one call of the factory, so two
                                         // hub states never share it, though the singletons it
                                         // points to may be the same.
                                         GameStateMetagameServices s;
                                         s._currentScope = gameScope;
                                         s._gameManager = r.Resolve<IGameManager>();
                                         ResolveHandlers(r, s);
                                         ResolveServices(r, s);
                                         s._chapterConfiguration = assets.chapters;
                                         s._playerLevelConfiguration = assets.playerLevels;
                                         s._evolveConfiguration = assets.evolve;
                                         s._playerProfileConfiguration = assets.playerProfile;
                                         // The state wants the tile's component, not the game
                                         // object. If the tile asset is absent, the prefab field
                                         // keeps its default and the state is still built.
                                         if (const platform::GameObject* tile = assets.gearTile.Get())
                                             s._rewardGearComponentPrefab = tile->GetComponent<RewardGearComponent>();
                                         // Either observer may be an empty function and is copied
                                         // as it is. Calling an empty std::function throws, so the
                                         // test for emptiness belongs to whoever calls it.
                                         s._onEntered = observers.onEntered;
                                         s._onLoopPass = observers.onLoopPass;
                                         // The callback takes the manager weakly, so a copy of the
                                         // callback that outlives the state does not prolong the
                                         // manager's life. The weak pointer is taken before the
                                         // struct is moved into the state.
                                         std::weak_ptr<IGameManager> manager = s._gameManager;
                                         s._pushFeatureUnlock = [manager](SelectedBottomHudComponent feature,
                                                                          platform::CancellationToken token) {
                                             auto pusher = manager.lock();
                                             // With the manager gone there is nothing to push
                                             // onto. A completed task lets a caller that awaits
                                             // the result carry on at once, as if the announcement
                                             // had already closed.
                                             if (!pusher) return platform::Task<>::Completed();
                                             return pusher->EnqueuePushState<GameStateMetaFeatureUnlock>(
                                                 GameStateMetaFeatureUnlockContext{feature}, std::move(token));
                                         };
                                         // The move empties the pointers in the local struct, so
                                         // any further field has to be set above this line.
                                         return std::make_shared<GameStateMetagame>(std::move(s));
                                     })
        .AsSelf();
    RegisterFeatureUnlock(builder);
    RegisterExtraEnergyState(builder);
}

}  // namespace quorvex
