/*
 * Owns the ad adaptor and ties its life to two conditions: the device model is not on the
 * blacklist and the global data switches ads on. Initialize stores its arguments, subscribes to
 * data changes and creates, refreshes or drops the adaptor. A later data change runs
 * OnGlobalDataChanged, which drops the adaptor or calls Initialize again with the stored
 * arguments. Ad requests go to the adaptor while there is one; without it they are answered as
 * having no ad.
 */
#include "App/AdSystem/AdSystem.h"

#include <utility>

#include "platform/compat/Format.h"

#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void AdSystem::Register(platform::ContainerBuilder& builder, AdSystemConfiguration config, AdaptorFactory factory) {
    builder.Register<AdSystem>(Lifetime::Singleton, [config, factory](IObjectResolver&) {
               return std::make_shared<AdSystem>(config, factory);
           })
        .As<IAdSystem, IAdSystemRequests, platform::IRequestHandler<IsRewardAdAvailableRequest, IsRewardAdAvailableResponse>,
            platform::IRequestHandler<ShowRewardAdTaskRequest, ShowRewardAdTaskResponse>,
            platform::IRequestHandler<AdSystemGetAdLoadingStateRequest, AdSystemGetAdLoadingStateResponse>,
            platform::IRequestHandler<GetAdsEnabledRequest, GetAdsEnabledResponse>>();
}

AdSystem::~AdSystem() {
    // The subscription's callback captures this object, so it is ended before the adaptor is taken
    // down.
    _dataChanged.Dispose();
    if (_adaptor) _adaptor->Dispose();
}

bool AdSystem::RemoteSwitch() { return _globalDataSource && _globalDataSource->GetData(0).adsEnabledAndroid; }

bool AdSystem::AdsEnabled() { return _deviceEnabled && RemoteSwitch(); }

bool AdSystem::HasRewardAd() { return _adaptor && _adaptor->HasRewardAd(); }

platform::Task<AdResponse> AdSystem::ShowRewardAd(float noAdTimeoutSeconds, AnyMap analyticsData, platform::CancellationToken token) {
    // Answers at once, without waiting for the timeout, and hands the analytics data back in the
    // response.
    if (!_adaptor)
        return platform::Task<AdResponse>::FromResult(AdResponse{AdStatusCode::NoAds, NotInitializedMessage, std::move(analyticsData)});
    return _adaptor->ShowRewardAd(noAdTimeoutSeconds, std::move(analyticsData), std::move(token));
}

ShowRewardAdTaskResponse AdSystem::Invoke(const ShowRewardAdTaskRequest& request) {
    return {ShowRewardAd(request.NoAdTimeoutSeconds, request.AnalyticsData, request.CancellationToken)};
}

void AdSystem::Initialize(std::shared_ptr<IAudioSystem> audioSystem, std::shared_ptr<IGameAnalyticsSystem> gameAnalytics,
                          std::shared_ptr<IPlayerStateSystem> playerStateSystem,
                          std::shared_ptr<IDataSource<GameGlobalData>> globalDataSource,
                          platform::ISubscriber<AppLifetimeEventMessage>* appLifetimeSubscriber, std::string deviceModel,
                          std::string userId) {
    _audioSystem = std::move(audioSystem);
    _userId = std::move(userId);
    _appLifetimeSubscriber = appLifetimeSubscriber;
    // Subscribes again only for a different source: OnGlobalDataChanged calls back into here with
    // the current one, and must not replace the subscription whose callback is still running.
    if (_globalDataSource != globalDataSource) {
        _globalDataSource = std::move(globalDataSource);
        _dataChanged = _globalDataSource ? _globalDataSource->SubscribeOnDataChanged([this](auto&) { OnGlobalDataChanged(); })
                                         : platform::Subscription();
    }
    _deviceModel = std::move(deviceModel);
    _playerStateSystem = std::move(playerStateSystem);
    _gameAnalytics = std::move(gameAnalytics);
    // Starts from true on each call, so an earlier match does not outlast a changed device model.
    _deviceEnabled = true;

    for (const std::string& model : _config.devicesBlacklist) {
        if (model == _deviceModel) {
            GameLogger::LogInformation("[AdSystem] Device " + _deviceModel + " is blacklisted. Ads disabled.");
            _deviceEnabled = false;
            return;
        }
    }
    GameLogger::LogInformation("[AdSystem] Device " + _deviceModel + " is not blacklisted.");

    if (AdsEnabled()) {
        GameLogger::LogInformation("[AdSystem] Ads are enabled.");
        // A second call keeps the adaptor and passes it only the user and the audio system; the
        // factory runs only when there is none.
        if (_adaptor) {
            GameLogger::LogInformation("[AdSystem] Re-injecting Ad System for userId = " + _userId + " ...");
            _adaptor->SetUserId(_userId);
            _adaptor->Inject(_audioSystem);
            return;
        }
        GameLogger::LogInformation("[AdSystem] Initializing Ad System for userId = " + _userId + " ...");
        // The callbacks read the funnel at the time of the ad: a restarted game scope brings a new one.
        auto reportStarted = [this](const AnyMap& data) {
            if (_gameAnalytics) GameAnalyticsExtension::ReportAdVideoCollectTap(*_gameAnalytics, data);
        };
        _adaptor = _factory(_config, _userId, _audioSystem, reportStarted);
        return;
    }
    if (_adaptor) DisableAds();
    // The device has passed the blacklist by this point, so the switch is what is off and the text
    // ends in "_deviceEnabled=True, adsEnabledAndroid=False".
    GameLogger::LogInformation("[AdSystem] Ads are disabled - " +
                               platform::Format("{0}={1}, {2}", "_deviceEnabled", TrueFalse(_deviceEnabled),
                                                platform::Format("adsEnabledAndroid={0}", TrueFalse(RemoteSwitch()))));
}

void AdSystem::DisableAds() {
    GameLogger::LogInformation("[AdSystem] Disabling Ads.");
    if (_adaptor) _adaptor->Dispose();
    // The empty pointer makes HasRewardAd return false and lets a later Initialize call the
    // factory again.
    _adaptor.reset();
}

void AdSystem::OnGlobalDataChanged() {
    if (_adaptor) {
        if (!AdsEnabled()) DisableAds();
        // Ads are still on, so a change to other global data leaves the adaptor alone.
        if (_adaptor) return;
    }
    // Initialize takes its arguments by value, so the members are copied before it moves the
    // copies back over them.
    if (AdsEnabled() && !_adaptor)
        Initialize(_audioSystem, _gameAnalytics, _playerStateSystem, _globalDataSource, _appLifetimeSubscriber, _deviceModel, _userId);
}

}  // namespace quorvex
