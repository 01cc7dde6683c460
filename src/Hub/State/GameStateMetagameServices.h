/*
 * Bundles the services the hub state works with into one struct of public fields. It holds no
 * logic: requests and messages go through the handlers and subscribers, remote and configured data
 * comes through the data sources and object references, and game behaviour sits behind the system
 * interfaces. Nothing is registered or started here. In a default-constructed struct the shared
 * pointers and functions are empty, so code tests the field it needs before calling through it.
 * The functions at the end let whoever wires the hub supply or observe some of its steps.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Gear/GearData.h"
#include "Data/RemoteX/ChapterData.h"
#include "Data/RemoteX/ExtraEnergyPopUpData.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "Data/RemoteX/LeaderboardData.h"
#include "Data/SelectedBottomHudComponent.h"
#include "DataSource/IDataSource.h"
#include "Game/Social/CountryDetectionService.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/App/ChildScopes.h"
#include "Messages/App/Haptics.h"
#include "Messages/App/Lifetime.h"
#include "Messages/App/LoadingScreen.h"
#include "Messages/App/Localization.h"
#include "Messages/App/Notifications.h"
#include "Messages/Audio/Sound.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/Energy.h"
#include "Messages/PlayerState/Evolve.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/PlayerState/Patrol.h"
#include "Messages/PlayerState/RateUs.h"
#include "Messages/PlayerState/State.h"
#include "Messages/PlayerState/Tutorial.h"
#include "Messages/PlayerState/Wallet.h"
#include "Messages/Resource/Dispensing.h"
#include "Messages/Resource/Formatting.h"
#include "Messages/Resource/Presentation.h"
#include "Messages/Social/Profile.h"
#include "Messages/Game/Time.h"
#include "Messages/UI/Root.h"
#include "Messages/UI/Screens.h"
#include "Messages/UI/Tooltip.h"
#include "Messages/UI/Transition.h"

namespace platform {
// Forward declarations are enough here because shared pointers and object references can name an
// incomplete type. A source file that calls through one of these fields has to include the full
// type's header itself.
class IRemoteConfigService;
class ScopeComponent;
}

namespace quorvex {

class ChapterConfiguration;
class EvolveConfiguration;
class IAssetBundleService;
class IAudioSystem;
class IBadgeSystem;
class IBusySpinnerSystem;
class ICharacterSystem;
class IEvolveSystem;
class IGameAnalyticsSystem;
class IGameBackgroundSystem;
class IGameManager;
class IGameSceneSystem;
class IGearAssetsSystem;
class ILeaderboardService;
class IPlayerInventorySystem;
class IPlayerStateSystem;
class IResourceConverterSystem;
class IResourceParserSystem;
class IRewardViewSystem;
class IScreenSystem;
class ISellXSystem;
class IStoreSystem;
class ISwipeDetectionController;
class ITimeSystem;
class ITimingService;
class ITrialsSystem;
class PlayerLevelConfiguration;
struct PlayerProfileConfiguration;
class RewardGearComponent;
struct GameStateMetagameContext;

// What the game scope hands the hub state, under the names the hub's code uses. A service the
// scope lacks resolves empty; a step that needs it skips it.
struct GameStateMetagameServices {
    // Held by shared pointer, so a copy of the struct shares its handlers and keeps them alive. A
    // call passes a request object to Invoke and gets the response back directly, as HubButtonPips
    // does for the patrol times.
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;
    // Typed by message, so a subscriber for one message cannot be assigned to the field of
    // another: the compiler rejects it.
    template <typename Message>
    using Subscriber = std::shared_ptr<platform::ISubscriber<Message>>;

    // An object reference, unlike a shared pointer, does not promise that its object is still
    // there. Read it through Get and test the result before use.
    platform::ObjectRef<platform::ScopeComponent> _currentScope;
    // HubCharacterPage pushes the gear popup and the merge state through a game manager and awaits
    // the push before it reads the answer; with none it skips the push.
    std::shared_ptr<IGameManager> _gameManager;

    Handler<LoadingScreenRequest, LoadingScreenResponse> _loadingScreen;
    Handler<CreateScopeRequest, CreateScopeResponse> _scopeCreator;
    Handler<DisposeScopeRequest, DisposeScopeResponse> _scopeDisposer;
    Handler<TransitionScreenRequest, TransitionScreenResponse> _transitionHandler;
    Handler<UIRootRequest, UIRootResponse> _uiRootHandler;
    Handler<GetResourceHudRootRequest, GetResourceHudRootResponse> _getResourceHudRootHandler;
    Handler<GetBottomHudRootRequest, GetBottomHudRootResponse> _getBottomHudRootHandler;
    Handler<UICameraRequest, UICameraResponse> _cameraRequestHandler;
    // Turns a text key into the player's language. HubCharacterPage shows the bare key when it has
    // no such handler.
    Handler<LocalizedStringRequest, LocalizedStringResponse> _localizedStringHandler;
    Handler<ShowTooltipRequest, ShowTooltipResponse> _tooltipHandler;
    Handler<HapticServiceActivateRequest, HapticServiceActivateResponse> _hapticFeedbackHandler;
    Handler<LocalNotificationOSRequest, LocalNotificationOSResponse> _notificationHandler;
    Handler<PlaySoundRequest, PlaySoundResponse> _soundHandler;
    Handler<SetSoundVolumeRequest, SetSoundVolumeResponse> _setSoundVolumeReqRes;
    Handler<GetTimeRequest, GetTimeResponse> _timeRequest;
    Handler<GameAnalyticsRequest, GameAnalyticsResponse> _analyticsHandler;

    Handler<CurrencyBalanceRequest, CurrencyBalanceResponse> _currencyRequestHandler;
    Handler<ResourceFormatRequest, ResourceFormatResponse> _resourceFormattingHandler;
    Handler<ResourceDispenseRequest, ResourceDispenseResponse> _resourceDispenser;
    Handler<ResourcePresentRequest, ResourcePresentResponse> _resourcePresentHandler;
    Handler<PlayerStateGetRateUsOpenClosedTimesRequest, PlayerStateGetRateUsOpenClosedTimesResponse> _playerStateOpenClosedTimesRequest;
    Handler<PlayerStateRefillEnergyRequest, PlayerStateRefillEnergyResponse> _refillEnergyHandler;
    Handler<PlayerStateGetLastEnergyRefillRequest, PlayerStateGetLastEnergyRefillResponse> _lastEnergyRefillRequest;
    Handler<PlayerStateEnergyResetTimerRequest, PlayerStateEnergyResetTimerResponse> _energyResetTimerHandler;
    Handler<PlayerStateGetCurrentEvolveUnlockedSkillRequest, PlayerStateGetCurrentEvolveUnlockedSkillResponse>
        _getCurrentEvolveUnlockedSkillHandler;
    // The player-state requests the hub sends straight to the player-state system.
    Handler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse> _getIsTutorialCompletedHandler;
    Handler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse> _setIsTutorialCompletedHandler;
    Handler<ResetTutorialCompletedRequest, ResetTutorialCompletedResponse> _resetTutorialCompletedHandler;
    Handler<PlayerStateGetCurrentLiveMapAndChapterRequest, PlayerStateGetCurrentLiveMapAndChapterResponse> _liveMapAndChapterHandler;
    // Gives the last claim time and the activation time of the patrol. HubButtonPips compares them
    // with the clock in whole seconds since the epoch, so a change of unit here would break the
    // red pip.
    Handler<PlayerStateGetPatrolTimesRequest, PlayerStateGetPatrolTimesResponse> _patrolTimesHandler;
    Handler<PlayerStateGetStateRequest, PlayerStateGetStateResponse> _playerStateRequest;

    Subscriber<ButtonClickedMessage> _buttonSubscriber;
    Subscriber<AppLifetimeEventMessage> _appLifetimeEventSubscriber;
    Subscriber<CurrencyChangedMessage> _currencySubscriber;
    Subscriber<LanguageChangedMessage> _localizationChangedSubscriber;
    Subscriber<ProfileUpdatedMessage> _profileUpdatedSubscriber;

    std::shared_ptr<IDataSource<ExtraEnergyPopUpData>> _extraEnergyPopUpData;
    std::shared_ptr<IDataSource<ChapterData>> _chapterData;
    std::shared_ptr<IDataSource<GameGlobalData>> _globalData;
    // Looked up by string key, unlike the single-record sources around it. HubCharacterPage uses a
    // gear's asset id as the key to find its configured type.
    std::shared_ptr<IDataCollectionSource<std::string, GearData>> _gearDataSource;
    // HubButtonPips reads the enabled flag from record 0 and hides the leaderboard button when it
    // has no source.
    std::shared_ptr<IDataSource<LeaderboardData>> _leaderboardDataSource;
    // HubButtonPips looks chapters up here by zero-based index, and a failed lookup means that no
    // patrol reward is collectable.
    platform::ObjectRef<ChapterConfiguration> _chapterConfiguration;
    platform::ObjectRef<PlayerLevelConfiguration> _playerLevelConfiguration;
    platform::ObjectRef<EvolveConfiguration> _evolveConfiguration;
    // Points to const, so the profile settings can be read through this field but not changed.
    std::shared_ptr<const PlayerProfileConfiguration> _playerProfileConfiguration;
    // The template that HubCharacterPage copies for its gear tiles. Without it the page still
    // handles gear records, but they carry no visible tile.
    platform::ObjectRef<RewardGearComponent> _rewardGearComponentPrefab;

    std::shared_ptr<ITimingService> _timingService;
    std::shared_ptr<IAudioSystem> _audioSystem;
    std::shared_ptr<ISellXSystem> _sellXSystem;
    // HubButtonPips returns an already completed task for showing or hiding badges when this kind
    // of system is absent, so awaiting callers go on at once.
    std::shared_ptr<IBadgeSystem> _badgeSystem;
    std::shared_ptr<IPlayerStateSystem> _playerStateSystem;
    std::shared_ptr<IGameAnalyticsSystem> _analyticsSystem;
    std::shared_ptr<IRewardViewSystem> _rewardViewSystem;
    // Source of the current time for the store mark and the patrol pip; both stay off without a
    // clock once their waiting time matters.
    std::shared_ptr<ITimeSystem> _timeSystem;
    std::shared_ptr<IStoreSystem> _storeSystem;
    std::shared_ptr<IPlayerInventorySystem> _playerInventorySystem;
    std::shared_ptr<IResourceConverterSystem> _converterSystem;
    std::shared_ptr<IGameBackgroundSystem> _gameBackgroundSystem;
    std::shared_ptr<IGameSceneSystem> _gameSceneSystem;
    std::shared_ptr<IAssetBundleService> _assetBundleService;
    std::shared_ptr<IBusySpinnerSystem> _busySpinnerSystem;
    // Loads the sprites that HubCharacterPage draws on the character. Without it the page leaves
    // an equipped slot's drawing as it was.
    std::shared_ptr<IGearAssetsSystem> _gearAssetsSystem;
    std::shared_ptr<IResourceParserSystem> _resourceParserSystem;
    std::shared_ptr<IScreenSystem> _gameScreenSystem;
    std::shared_ptr<ILeaderboardService> _leaderboardService;
    std::shared_ptr<ISwipeDetectionController> _swipeDetectionController;
    // Holds the equipped and owned gear that HubCharacterPage displays. Without it, or without the
    // screen system, entering that page creates no screen.
    std::shared_ptr<ICharacterSystem> _characterSystem;
    std::shared_ptr<IEvolveSystem> _evolveSystem;
    std::shared_ptr<ITrialsSystem> _trialsSystem;
    // Its reachability check tells the store whether an action that needs the network may run.
    std::shared_ptr<platform::IRemoteConfigService> _remoteConfigService;

    // Pushes the feature-unlock popup and ends with it; when empty (a hub wired without the
    // popup), the unlock only plays the bottom bar button's animation.
    std::function<platform::Task<>(SelectedBottomHudComponent, platform::CancellationToken)> _pushFeatureUnlock;

    // The player's country; the web lookup of CountryDetectionService while empty.
    std::function<platform::Task<CountryDetectionResult>(platform::CancellationToken)> _detectPlayerCountry;

    // Told when the hub is entered, and at the start of every pass of its loop (counted from 1).
    std::function<void(const GameStateMetagameContext&)> _onEntered;
    // A std::function throws std::bad_function_call when it is called empty, so test a hook before
    // calling it.
    std::function<void(int64_t)> _onLoopPass;
};

}  // namespace quorvex
