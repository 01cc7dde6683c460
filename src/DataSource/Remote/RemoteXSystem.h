#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/json/Json.h"
#include "platform/kits/remoteconfig/IRemoteConfigService.h"
#include "platform/kits/remoteconfig/RemoteConfigFilter.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"

#include "Contracts/ILoadingAnalyticsRequests.h"
#include "Data/RemoteDataType.h"
#include "DataSource/Remote/BackendConfiguration.h"
#include "DataSource/Remote/IRemoteXSystem.h"
#include "DataSource/Remote/ICacheSystem.h"
#include "DataSource/Remote/IDataXConfigSystem.h"
#include "Messages/App/DeviceIdentification.h"
#include "Messages/App/Localization.h"
#include "Messages/RemoteX/ConfigApplied.h"
#include "Messages/SellX/Events.h"
#include "Profiling/ITimingService.h"

namespace quorvex {

class TimingSampleScope;

// The one component that talks to the remote-configuration service. Everything runs on the main
// thread except the connection checks and the three parses, which hop to a worker and back before
// anything else is touched.
class RemoteXSystem final : public IRemoteXSystem, public platform::IDisposable, public std::enable_shared_from_this<RemoteXSystem> {
public:
    static constexpr const char* SERVICE_NAME = "Remote Config";
    static constexpr const char* LOCX_TABLE_NAME = "Test LocX name";
    // The live fetches started together end by this (unscaled) time, answered or not: well past a
    // request's own timeout, so it bounds a service that never ends its answer.
    static constexpr double LIVE_FETCH_DEADLINE_SECONDS = 30.0;

    struct UserAttributes {
        std::string userId;
        platform::JsonValue ToJson() const;
    };
    struct AppAttributes {
        std::string appVersion;
        std::string simpleAppVersion;
        std::string globalAppVersion;
        std::string localAppVersion;
        platform::JsonValue ToJson() const;
    };
    using FilterAttributes = platform::RemoteConfigFilter;

    using UserIdProvider = std::function<std::string()>;
    using DeviceInfoHandler = platform::IRequestHandler<DeviceInfoRequest, DeviceInfoResponse>;
    using PatchLocXHandler = platform::IRequestHandler<PatchLocalizationDictionaryRequest, PatchLocalizationDictionaryResponse>;

    RemoteXSystem(std::shared_ptr<const BackendConfiguration> backendConfiguration, std::shared_ptr<ITimingService> timingService,
                  std::shared_ptr<IDataXConfigSystem> dataXConfigSystem, std::shared_ptr<ICacheSystem> cacheSystem,
                  UserIdProvider getUserId, std::shared_ptr<ILoadingAnalyticsRequests> loadingAnalyticsRequests,
                  std::shared_ptr<DeviceInfoHandler> deviceInfoHandler, std::shared_ptr<PatchLocXHandler> patchLocxDictionaryHandler,
                  std::shared_ptr<platform::IPublisher<DataXConfigAppliedMessage>> dataXConfigChangedMessage,
                  std::shared_ptr<platform::IPublisher<SellXConfigAppliedMessage>> sellXConfigChangedMessage,
                  std::shared_ptr<platform::IPublisher<LocXConfigAppliedMessage>> locXConfigChangedMessage,
                  platform::ISubscriber<SellXEventLifetimeMessage>& eventLifetimeSubscriber,
                  std::shared_ptr<platform::IRemoteConfigService> remoteConfigService);
    ~RemoteXSystem() override;

    void InitializeDataXFilterAttributes() override;
    void InitializeSellXFilterAttributes() override;
    void InitializeLocXFilterAttributes() override;
    void InitializeGenericAttributes() override;
    platform::Task<> ApplyDataX(ConfigSource source, platform::CancellationToken cancellationToken) override;
    platform::Task<> ApplySellX(ConfigSource source, platform::CancellationToken cancellationToken) override;
    platform::Task<> ApplyLocX(ConfigSource source, platform::CancellationToken cancellationToken) override;
    platform::Task<std::optional<std::string>> TryGetABTestingId() override;
    void FetchLiveTogether(platform::CancellationToken cancellationToken) override;
    bool IsRemoteDataTypeEnabled(RemoteDataType type) const;
    void Dispose() override;

    // The "LocX Keys" rows of a fetched configuration as a table; raises when there is no table.
    // A row that does not read (no key, no English text, a value that is no text) is left out,
    // so its built-in row stands; what was left out is said in `faults`, else logged.
    static LocXCacheInfo ParseLocX(const platform::JsonValue& config, const std::string& appVersion,
                                   std::vector<std::string>* faults = nullptr);
    static SellXLoadedAnalyticsData MakeSellXAnalyticsData(int32_t unmodifiedCount, const SellXCampaigns& campaigns);

private:
    using Sample = std::shared_ptr<TimingSampleScope>;

    // A live fetch: no connection, the answer, or the fetch's failure.
    struct LiveAnswer {
        bool connected = true;
        platform::RuntimeConfig answer;
        std::exception_ptr failure;
    };
    // The fetches FetchLiveTogether started, each taken once.
    struct LiveFetches {
        std::optional<platform::Task<LiveAnswer>> dataX, locX, sellX, abTest;
        std::shared_ptr<platform::CancellationTokenSource> deadline;
    };
    platform::Task<bool> HasInternet();
    static FilterAttributes ABTestFilter();
    platform::Task<LiveAnswer> FetchAfter(platform::Task<bool> internet, FilterAttributes filter,
                                          std::shared_ptr<platform::CancellationTokenSource> deadline);
    // The answer FetchLiveTogether started for the slot, else a check and a fetch of its own.
    platform::Task<LiveAnswer> TakeLive(std::optional<platform::Task<LiveAnswer>>& slot, const FilterAttributes& filter);

    platform::Task<> LiveDataXStep(Sample sample);
    void CachedDataXStep(const Sample& sample);
    platform::Task<> LiveLocXStep(Sample sample);
    void CachedLocXStep(const Sample& sample);
    platform::Task<> LiveSellXStep(Sample sample);
    void CachedSellXStep(const Sample& sample);

    void ReportDataXLoaded(ConfigSource source, const std::string& configName, const Sample& sample);
    void ReportDataXError(ConfigSource source, std::shared_ptr<const platform::Exception> exception, const Sample& sample);
    void ReportLocXLoaded(ConfigSource source, const Sample& sample);
    void ReportLocXError(ConfigSource source, std::shared_ptr<const platform::Exception> exception, const Sample& sample);
    void ReportSellXLoaded(ConfigSource source, SellXLoadedAnalyticsData analyticsData, const Sample& sample);
    void ReportSellXError(ConfigSource source, std::shared_ptr<const platform::Exception> exception, const Sample& sample);

    bool IsKindEnabled(bool flag) const;
    std::string FullAppVersion();
    platform::Task<platform::RuntimeConfig> Fetch(const FilterAttributes& filter);

    std::shared_ptr<const BackendConfiguration> _backendConfiguration;
    std::shared_ptr<ITimingService> _timingService;
    std::shared_ptr<IDataXConfigSystem> _dataXConfigSystem;
    std::shared_ptr<ICacheSystem> _cacheSystem;
    UserIdProvider _getUserId;
    std::shared_ptr<ILoadingAnalyticsRequests> _loadingAnalyticsRequests;
    std::shared_ptr<DeviceInfoHandler> _deviceInfoHandler;
    std::shared_ptr<PatchLocXHandler> _patchLocxDictionaryHandler;
    std::shared_ptr<platform::IPublisher<DataXConfigAppliedMessage>> _dataXConfigChangedMessage;
    std::shared_ptr<platform::IPublisher<SellXConfigAppliedMessage>> _sellXConfigChangedMessage;
    std::shared_ptr<platform::IPublisher<LocXConfigAppliedMessage>> _locXConfigChangedMessage;
    std::shared_ptr<platform::IRemoteConfigService> _remoteConfigService;
    platform::Subscription _eventLifetimeSubscription;
    bool _isUpdatingDataX = false;
    bool _isUpdatingSellX = false;
    bool _isUpdatingLocX = false;
    UserAttributes _userAttributes;
    AppAttributes _appAttributes;
    FilterAttributes _dataXFilterAttributes;
    FilterAttributes _sellXFilterAttributes;
    FilterAttributes _locXFilterAttributes;
    std::vector<std::string> _loadedEvents;
    LiveFetches _live;
};

}  // namespace quorvex
