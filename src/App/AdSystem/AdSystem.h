#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"

#include "App/AdSystem/AdSystemConfiguration.h"
#include "App/AdSystem/IAdAdaptor.h"
#include "Contracts/IAdSystem.h"
#include "Contracts/IAdSystemRequests.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataSource.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Messages/App/Lifetime.h"

namespace quorvex {

// Rewarded ads for the whole process: whether this device may show them (a blacklist of models
// and the remote switch), the mediation adaptor while they may, and the ads' analytics. The
// adaptor outlives restarts of the game scope; a change of the remote switch disposes or creates
// it at once.
class AdSystem final : public IAdSystem,
                       public IAdSystemRequests,
                       public platform::IRequestHandler<GetAdsEnabledRequest, GetAdsEnabledResponse> {
public:
    using AnalyticsCallback = std::function<void(const AnyMap&)>;
    // Builds the adaptor for the configuration's keys; the second mediation kit would plug in here.
    using AdaptorFactory = std::function<std::shared_ptr<IAdAdaptor>(
        const AdSystemConfiguration& config, const std::string& userId, std::shared_ptr<IAudioSystem> audioSystem,
        AnalyticsCallback reportAdStarted)>;

    static constexpr const char* NotInitializedMessage = "Ad Service not initialized. Ads are disabled.";

    static void Register(platform::ContainerBuilder& builder, AdSystemConfiguration config, AdaptorFactory factory);

    AdSystem(AdSystemConfiguration config, AdaptorFactory factory) : _config(std::move(config)), _factory(std::move(factory)) {}
    ~AdSystem() override;

    void Initialize(std::shared_ptr<IAudioSystem> audioSystem, std::shared_ptr<IGameAnalyticsSystem> gameAnalytics,
                    std::shared_ptr<IPlayerStateSystem> playerStateSystem, std::shared_ptr<IDataSource<GameGlobalData>> globalDataSource,
                    platform::ISubscriber<AppLifetimeEventMessage>* appLifetimeSubscriber, std::string deviceModel,
                    std::string userId) override;
    bool IsRewardedAdAvailable() override { return HasRewardAd(); }
    bool HasRewardAd();
    platform::Task<AdResponse> ShowRewardAd(float noAdTimeoutSeconds, AnyMap analyticsData, platform::CancellationToken token);
    bool AdsEnabled();

    IsRewardAdAvailableResponse Invoke(const IsRewardAdAvailableRequest&) override { return {HasRewardAd()}; }
    ShowRewardAdTaskResponse Invoke(const ShowRewardAdTaskRequest& request) override;
    AdSystemGetAdLoadingStateResponse Invoke(const AdSystemGetAdLoadingStateRequest&) override { return {HasRewardAd()}; }
    GetAdsEnabledResponse Invoke(const GetAdsEnabledRequest&) override { return {AdsEnabled()}; }

    bool hasAdaptor() const { return _adaptor != nullptr; }

private:
    bool RemoteSwitch();
    void DisableAds();
    void OnGlobalDataChanged();

    AdSystemConfiguration _config;
    AdaptorFactory _factory;
    std::shared_ptr<IAudioSystem> _audioSystem;
    std::shared_ptr<IGameAnalyticsSystem> _gameAnalytics;
    std::shared_ptr<IPlayerStateSystem> _playerStateSystem;
    std::shared_ptr<IDataSource<GameGlobalData>> _globalDataSource;
    platform::ISubscriber<AppLifetimeEventMessage>* _appLifetimeSubscriber = nullptr;
    platform::Subscription _dataChanged;
    std::shared_ptr<IAdAdaptor> _adaptor;
    std::string _userId;
    std::string _deviceModel;
    bool _deviceEnabled = false;
};

}  // namespace quorvex
