/*
 * Runs the layered game configuration: built-in sources at the bottom, DataX adaptors above them,
 * and one selector per kind that readers reach through a view. The constructor builds these layers
 * in that order. A cached or live document goes through UseConfiguration to PushAdaptorsData,
 * which parses it once and offers it to the adaptors in turn, while UseBuiltInConfiguration resets
 * them. Fetch events from the remote-config service just record the origin and log; they push
 * nothing. The Read methods bypass the layers and ask that service directly by key.
 */
#include "DataSource/Remote/DataX/DataXConfigSystem.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/log/LogText.h"

#include "DataSource/Remote/DataX/Adaptors/BaseValuesDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/ChapterDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/ExtraEnergyPopUpDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/GearDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/GearWeightsDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/GlobalParametersDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/LeaderboardDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/RandomRewardDistributionDCXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/RateUsDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/SKUDataDataXAdaptor.h"
#include "DataSource/Remote/DataX/Adaptors/StoreDataXAdaptor.h"
#include "Data/DataX/ClientDataX.h"
#include "Profiling/TimingSampleScope.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// The key and value types are deduced from the source pointer, so kinds read by position and kinds
// read by string key are set up by the same call.
template <class TKey, class TVal>
std::shared_ptr<DataSourceSelector<TKey, TVal>> MakeSelector(std::shared_ptr<IDataCollectionSource<TKey, TVal>> builtIn) {
    return std::make_shared<DataSourceSelector<TKey, TVal>>(std::move(builtIn));
}

// The view shares the selector instead of copying it, so documents pushed later show through views
// handed out earlier.
template <class TKey, class TVal>
std::shared_ptr<ConfigKindSource<TKey, TVal>> MakeView(const std::shared_ptr<DataSourceSelector<TKey, TVal>>& selector) {
    return std::make_shared<ConfigKindSource<TKey, TVal>>(selector);
}

}  // namespace

DataXConfigSystem::DataXConfigSystem(std::string gameConfiguration, Source<GameGlobalData> globalData,
                                     Source<std::shared_ptr<StoreData>> storeData, Source<SKUData> skuData,
                                     std::shared_ptr<ITimingService> timingService, Source<ExtraEnergyPopUpData> extraEnergyPopUpData,
                                     Source<RateUsData> rateUsData, Source<LeaderboardData> leaderboardData,
                                     Source<ChapterData> chapterData, KeyedSource<GearData> gearData,
                                     KeyedSource<GearWeightsData> gearWeightsData,
                                     KeyedSource<RandomRewardDistributionData> randomRewardDistributionData,
                                     KeyedSource<BaseValuesData> enemyBaseValuesSource,
                                     std::shared_ptr<platform::IRemoteConfigService> remoteConfigService)
    : _timingService(std::move(timingService)), _remoteConfigService(std::move(remoteConfigService)) {
    // The service is optional. Without it there is no fetch subscription, and the Read methods
    // throw. The handler captures this, so the subscription has to end before the object does,
    // which the destructor sees to.
    if (_remoteConfigService) {
        _fetchSubscription = _remoteConfigService->FetchCompleted.Subscribe([this](platform::FetchCompletedArgs args) { OnRemoteXFetch(args); });
    }
    SetupBakedData(std::move(gameConfiguration));
    _globalData = MakeSelector(std::move(globalData));
    _storeData = MakeSelector(std::move(storeData));
    _skuData = MakeSelector(std::move(skuData));
    _extraEnergyPopUpData = MakeSelector(std::move(extraEnergyPopUpData));
    _rateUsData = MakeSelector(std::move(rateUsData));
    _leaderboardData = MakeSelector(std::move(leaderboardData));
    _chapterData = MakeSelector(std::move(chapterData));
    _gearData = MakeSelector(std::move(gearData));
    _gearWeightsData = MakeSelector(std::move(gearWeightsData));
    _randomRewardDistributionData = MakeSelector(std::move(randomRewardDistributionData));
    _baseValuesData = MakeSelector(std::move(enemyBaseValuesSource));
    // Needs all the selectors above, because AddAdaptor asks each one for its base source.
    InitializeRemoteXAdaptors();

    _globalDataView = MakeView(_globalData);
    _storeDataView = MakeView(_storeData);
    _skuDataView = MakeView(_skuData);
    _extraEnergyPopUpDataView = MakeView(_extraEnergyPopUpData);
    _rateUsDataView = MakeView(_rateUsData);
    _leaderboardDataView = MakeView(_leaderboardData);
    _chapterDataView = MakeView(_chapterData);
    _gearDataView = MakeView(_gearData);
    _gearWeightsDataView = MakeView(_gearWeightsData);
    _randomRewardDistributionDataView = MakeView(_randomRewardDistributionData);
    _baseValuesDataView = MakeView(_baseValuesData);
}

DataXConfigSystem::~DataXConfigSystem() { Dispose(); }

// Ends the fetch subscription and nothing else: the views still serve data and documents can still
// be pushed. It runs again from the destructor after an explicit call.
void DataXConfigSystem::Dispose() { _fetchSubscription.Dispose(); }

void DataXConfigSystem::SetupBakedData(std::string text) {
    // The text is kept twice: this copy stays unchanged, so UseBuiltInConfiguration can restore it
    // after pushes have overwritten the active one.
    _builtinDataRaw = ConfigData{ConfigSource::Baked, std::move(text), {}};
    _activeConfigData = _builtinDataRaw;
}

// Creates one adaptor and enters the same object in two places: in _adaptors, where pushes and
// resets reach it, and in the selector, where readers do. TAdaptor appears in no parameter and
// cannot be deduced, so callers spell out all three types.
template <class TKey, class TVal, class TAdaptor>
void DataXConfigSystem::AddAdaptor(const Selector<TKey, TVal>& selector) {
    auto adaptor = std::make_shared<TAdaptor>();
    // The built-in source is set before the adaptor joins the selector, so no reader can reach an
    // adaptor that lacks it.
    adaptor->SetBuiltIn(selector->BaseSource());
    _adaptors.push_back(adaptor);
    selector->AddDataSource(adaptor);
}

// The order here is the order in which adaptors are later pushed and reset. A kind left out would
// go on reading its built-in source whatever document arrives.
void DataXConfigSystem::InitializeRemoteXAdaptors() {
    AddAdaptor<int32_t, GameGlobalData, GlobalParametersDataXAdaptor>(_globalData);
    AddAdaptor<int32_t, std::shared_ptr<StoreData>, StoreDataXAdaptor>(_storeData);
    AddAdaptor<int32_t, SKUData, SKUDataDataXAdaptor>(_skuData);
    AddAdaptor<int32_t, ExtraEnergyPopUpData, ExtraEnergyPopUpDataXAdaptor>(_extraEnergyPopUpData);
    AddAdaptor<int32_t, RateUsData, RateUsDataXAdaptor>(_rateUsData);
    AddAdaptor<int32_t, LeaderboardData, LeaderboardDataXAdaptor>(_leaderboardData);
    AddAdaptor<int32_t, ChapterData, ChapterDataXAdaptor>(_chapterData);
    AddAdaptor<std::string, GearData, GearDataXAdaptor>(_gearData);
    AddAdaptor<std::string, GearWeightsData, GearWeightsDataXAdaptor>(_gearWeightsData);
    AddAdaptor<std::string, RandomRewardDistributionData, RandomRewardDistributionDCXAdaptor>(_randomRewardDistributionData);
    AddAdaptor<std::string, BaseValuesData, BaseValuesDataXAdaptor>(_baseValuesData);
}

// Parses and pushes nothing: it makes the kept text active again and has every adaptor drop back
// through ResetData. The sample lasts to the end of the method, so it times the resets too.
void DataXConfigSystem::UseBuiltInConfiguration() {
    TimingSampleScope sample(_timingService.get(), "Config System", "Apply Builtin Configuration");
    _activeConfigData = _builtinDataRaw;
    for (const auto& adaptor : _adaptors) adaptor->ResetData();
}

IDataXConfigSystem::ApplyResult DataXConfigSystem::UseLiveConfiguration(const ConfigData& config) {
    return UseConfiguration(config, "[DataXConfigSystem] : Error in using live configuration: ");
}

IDataXConfigSystem::ApplyResult DataXConfigSystem::UseCachedConfiguration(const ConfigData& config) {
    return UseConfiguration(config, "[DataXConfigSystem] : Error in using cached configuration: ");
}

// Shared path of live and cached documents, which differ in the log prefix alone. There are three
// outcomes: empty text gives false with no exception, text that does not parse gives false with
// one, and a parsed document gives true, even if some adaptors refused it.
IDataXConfigSystem::ApplyResult DataXConfigSystem::UseConfiguration(const ConfigData& config, const char* errorPrefix) {
    if (config.data.empty()) {
        GameLogger::LogError("[DataXConfigSystem] : Config data is empty. Skipping..");
        return {false, nullptr};
    }
    try {
        PushAdaptorsData(config);
        return {true, nullptr};
    } catch (...) {
        const auto failure = platform::ToException(std::current_exception());
        GameLogger::LogError(std::string(errorPrefix) + failure->TypeName() + " - " + platform::LogText::Quote(failure->Message()));
        // Adaptor failures never leave the push, so what arrives here is a document that did not read.
        return {false, std::make_shared<platform::Exception>("Adaptor Error Unknown - " + failure->Message())};
    }
}

void DataXConfigSystem::PushAdaptorsData(const ConfigData& config) {
    // Parsed before the loop, so a document that does not read throws while all adaptors still
    // hold their earlier data. The adaptors share this one const document.
    const auto document = std::make_shared<const ClientDataX>(ClientDataX::FromJson(config.data));
    for (const auto& adaptor : _adaptors) {
        try {
            adaptor->PushData(document);
            // Set after a push that did not throw. If two of the eleven adaptors throw, the new
            // text still becomes active; if all of them throw, the earlier text stays.
            _activeConfigData.data = config.data;
        } catch (...) {
            // Caught inside the loop, so the remaining adaptors still get the document and the
            // caller sees no exception from an adaptor.
            const auto failure = platform::ToException(std::current_exception());
            GameLogger::LogError("[DataXConfigSystem] Error in adaptor -> " + std::string(adaptor->AdaptorName()) + ": " +
                                 failure->TypeName() + " - " + platform::LogText::Quote(failure->Message()));
        }
    }
}

// Origin and status are handled independently: the first switch sets _configSource, the second
// just logs. With origin Cached and status Failed, for example, the source becomes Cached and an
// error is logged as well.
void DataXConfigSystem::OnRemoteXFetch(const platform::FetchCompletedArgs& args) {
    switch (args.origin) {
        case platform::ConfigOrigin::Default:
            _configSource = ConfigSource::Baked;
            GameLogger::LogInformation("[DataXConfigSystem] : No settings loaded this session; using default values.");
            break;
        case platform::ConfigOrigin::Cached:
            _configSource = ConfigSource::Cached;
            GameLogger::LogInformation(
                "[DataXConfigSystem] : No settings loaded this session; using cached values from a previous session.");
            break;
        case platform::ConfigOrigin::Remote:
            _configSource = ConfigSource::Live;
            GameLogger::LogInformation("[DataXConfigSystem] : New settings loaded this session; update values accordingly.");
            break;
    }
    switch (args.requestStatus) {
        case platform::ConfigRequestStatus::Failed:
            GameLogger::LogError("[DataXConfigSystem] : Could not load remote config.");
            break;
        case platform::ConfigRequestStatus::Success:
            GameLogger::LogInformation("[DataXConfigSystem] : Loaded remote config.");
            break;
        case platform::ConfigRequestStatus::Pending:
            GameLogger::LogError("[DataXConfigSystem] : Could not finish loading remote config.");
            break;
        // Listed without a message so that the switch names these statuses explicitly; they leave
        // the log to the origin switch.
        case platform::ConfigRequestStatus::None:
        case platform::ConfigRequestStatus::SuccessFromCache:
            break;
    }
}

// Gate for all the Read methods: with no service it logs the requested key and throws, so they
// never dereference a null pointer.
platform::IRemoteConfigService& DataXConfigSystem::Service(const std::string& key) {
    if (!_remoteConfigService) {
        ReportUnsupported(key);
        throw platform::InvalidOperationException("No remote-configuration service.");
    }
    return *_remoteConfigService;
}

// The second argument in these calls is the default handed to the service: false, zero or an empty
// string, by type.
bool DataXConfigSystem::ReadBool(const std::string& key) { return Service(key).GetBool(key, false); }
int32_t DataXConfigSystem::ReadInt(const std::string& key) { return Service(key).GetInt(key, 0); }
int64_t DataXConfigSystem::ReadLong(const std::string& key) { return Service(key).GetLong(key, 0); }
float DataXConfigSystem::ReadFloat(const std::string& key) { return Service(key).GetFloat(key, 0.0f); }
std::string DataXConfigSystem::ReadString(const std::string& key) { return Service(key).GetString(key, {}); }

void DataXConfigSystem::ReportUnsupported(const std::string& key) {
    GameLogger::LogError("[DataXConfigSystem] : Could not find key " + platform::LogText::Quote(key) + ".");
}

}  // namespace quorvex
