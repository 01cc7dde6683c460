/*
 * Brings three kinds of remote documents into the game, each from the live service, the device
 * cache or the built-in data, and reports every outcome to loading analytics. An Apply call checks
 * its kind's guard and backend flag, starts a timing sample and runs the step for the source. A
 * live step takes an answer that FetchLiveTogether started, or fetches its own, parses on the
 * thread pool and returns to the main thread to apply, cache and report. The attributes and
 * filters must be initialized before the first fetch, since they are sent with it.
 */
#include "DataSource/Remote/RemoteXSystem.h"

#include <iterator>
#include <map>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/log/LogText.h"
#include "platform/tasks/ThreadHops.h"
#include "platform/tasks/WithCancellation.h"
#include "platform/web/InternetCheck.h"

#include "DataSource/Remote/Parsing/DataXParser.h"
#include "Profiling/TimingSampleScope.h"
#include "DataSource/SellX/Models/SellXParser.h"
#include "Utils/AppVersionExtension.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::JsonValue;

namespace {

constexpr const char* CATEGORY = "RemoteXSystem";

// No error gives a null exception, which the Report methods below send on with an empty message.
std::shared_ptr<const platform::Exception> Failure(const std::exception_ptr& error) {
    return error ? platform::ToException(error) : nullptr;
}

// A failure's text as it goes into a log line: it carries the service's own words.
std::string MessageOf(const std::exception_ptr& error) {
    return platform::LogText::Quote(error ? platform::ToException(error)->Message() : std::string());
}

// Clears a kind's guard however the application ends.
class GuardScope {
public:
    // Sets the flag without looking at it, so the caller must test it first. The flag has to
    // outlive the scope; the Apply methods hold a shared pointer to the system for that.
    explicit GuardScope(bool& guard) : _guard(guard) { _guard = true; }
    ~GuardScope() { _guard = false; }
    // A copy would clear the flag when it ended, while the first scope still counts on it.
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;

private:
    bool& _guard;
};

}  // namespace

JsonValue RemoteXSystem::UserAttributes::ToJson() const { return JsonValue{{"userId", userId}}; }

JsonValue RemoteXSystem::AppAttributes::ToJson() const {
    JsonValue json = JsonValue::object();
    json["appVersion"] = appVersion;
    json["simpleAppVersion"] = simpleAppVersion;
    json["globalAppVersion"] = globalAppVersion;
    json["localAppVersion"] = localAppVersion;
    return json;
}

RemoteXSystem::RemoteXSystem(std::shared_ptr<const BackendConfiguration> backendConfiguration, std::shared_ptr<ITimingService> timingService,
                             std::shared_ptr<IDataXConfigSystem> dataXConfigSystem, std::shared_ptr<ICacheSystem> cacheSystem,
                             UserIdProvider getUserId, std::shared_ptr<ILoadingAnalyticsRequests> loadingAnalyticsRequests,
                             std::shared_ptr<DeviceInfoHandler> deviceInfoHandler,
                             std::shared_ptr<PatchLocXHandler> patchLocxDictionaryHandler,
                             std::shared_ptr<platform::IPublisher<DataXConfigAppliedMessage>> dataXConfigChangedMessage,
                             std::shared_ptr<platform::IPublisher<SellXConfigAppliedMessage>> sellXConfigChangedMessage,
                             std::shared_ptr<platform::IPublisher<LocXConfigAppliedMessage>> locXConfigChangedMessage,
                             platform::ISubscriber<SellXEventLifetimeMessage>& eventLifetimeSubscriber,
                             std::shared_ptr<platform::IRemoteConfigService> remoteConfigService)
    : _backendConfiguration(std::move(backendConfiguration)),
      _timingService(std::move(timingService)),
      _dataXConfigSystem(std::move(dataXConfigSystem)),
      _cacheSystem(std::move(cacheSystem)),
      _getUserId(std::move(getUserId)),
      _loadingAnalyticsRequests(std::move(loadingAnalyticsRequests)),
      _deviceInfoHandler(std::move(deviceInfoHandler)),
      _patchLocxDictionaryHandler(std::move(patchLocxDictionaryHandler)),
      _dataXConfigChangedMessage(std::move(dataXConfigChangedMessage)),
      _sellXConfigChangedMessage(std::move(sellXConfigChangedMessage)),
      _locXConfigChangedMessage(std::move(locXConfigChangedMessage)),
      _remoteConfigService(std::move(remoteConfigService)) {
    // The handler holds a bare this, so the subscription must end before the object does; the
    // destructor sees to that. The names it gathers go out with the next SellX loaded report.
    _eventLifetimeSubscription =
        eventLifetimeSubscriber.Subscribe([this](const SellXEventLifetimeMessage& message) { _loadedEvents.push_back(message.eventName); });
    _remoteConfigService->SetCustomUserId(_getUserId());
    switch (_backendConfiguration->environment) {
        case BackendEnvironment::Dev:
            _remoteConfigService->SetEnvironmentId(_backendConfiguration->devEnvId);
            break;
        case BackendEnvironment::Staging:
            _remoteConfigService->SetEnvironmentId(_backendConfiguration->stagingEnvId);
            break;
        case BackendEnvironment::Prod:
            _remoteConfigService->SetEnvironmentId(_backendConfiguration->prodEnvId);
            break;
        // Local sets no environment id and leaves the service with whatever it had.
        case BackendEnvironment::Local:
            break;
    }
    // Drops names that came in between the subscription above and this point, so the first report
    // starts from an empty list.
    _loadedEvents.clear();
}

RemoteXSystem::~RemoteXSystem() { Dispose(); }

void RemoteXSystem::Dispose() { _eventLifetimeSubscription.Dispose(); }

// The common switch wins: with disableAllRemoteConnections set, a kind is off whatever its own
// flag says. The Apply methods test this for the cached and built-in sources too, not only for the
// live one.
bool RemoteXSystem::IsKindEnabled(bool flag) const { return !_backendConfiguration->disableAllRemoteConnections && flag; }

bool RemoteXSystem::IsRemoteDataTypeEnabled(RemoteDataType type) const {
    switch (type) {
        case RemoteDataType::DataX:
            return IsKindEnabled(_backendConfiguration->enableDataX);
        case RemoteDataType::SellX:
            return IsKindEnabled(_backendConfiguration->enableSellX);
        case RemoteDataType::LocX:
            return IsKindEnabled(_backendConfiguration->enableLocX);
    }
    // Reached only by a value outside the enum, which counts as disabled.
    return false;
}

// Has to run before the first fetch, because Fetch sends these fields as they stand at that
// moment. A later change of user id shows up only after another call.
void RemoteXSystem::InitializeGenericAttributes() {
    _userAttributes.userId = _getUserId();
    _appAttributes.appVersion = AppVersionExtension::GetFullVersion(_deviceInfoHandler->Invoke({}).appVersion);
    _appAttributes.simpleAppVersion = AppVersionExtension::GetVersionWithoutBuildNumber(_deviceInfoHandler->Invoke({}).appVersion);
    _appAttributes.globalAppVersion = AppVersionExtension::GetGlobalVersion(_deviceInfoHandler->Invoke({}).appVersion);
    _appAttributes.localAppVersion = AppVersionExtension::GetLocalVersion(_deviceInfoHandler->Invoke({}).appVersion);
}

// Selects by key alone; type and schemaId are reset so that no earlier filter narrows the answer.
// The names must match those DataXParser looks up. Without "Globals", for example, its client form
// finds no parameter rows and refuses the whole answer, and the live step falls back to the cache.
void RemoteXSystem::InitializeDataXFilterAttributes() {
    _dataXFilterAttributes.key = std::vector<std::string>{"Globals",  "ExtraEnergyPopUp", "RateUs",          "Leaderboard",
                                                          "SKU",      "Store",            "Chapters",        "GearData",
                                                          "GearWeightsData", "RandomDistribution", "BaseValues"};
    _dataXFilterAttributes.type.reset();
    _dataXFilterAttributes.schemaId.reset();
}

void RemoteXSystem::InitializeLocXFilterAttributes() {
    // The same key that ParseLocX looks up; a change here alone would make each live table fail as
    // "not an array".
    _locXFilterAttributes.key = std::vector<std::string>{"LocX Keys"};
    _locXFilterAttributes.type.reset();
    _locXFilterAttributes.schemaId.reset();
}

void RemoteXSystem::InitializeSellXFilterAttributes() {
    // Selects by schema and not by key, so campaigns can be added under any key without a change
    // here.
    _sellXFilterAttributes.schemaId = std::vector<std::string>{"sellx_campaign", "sellx_popup_event"};
    _sellXFilterAttributes.key.reset();
    _sellXFilterAttributes.type.reset();
}

std::string RemoteXSystem::FullAppVersion() { return AppVersionExtension::GetFullVersion(_deviceInfoHandler->Invoke({}).appVersion); }

// The attributes are turned into JSON during the call, so a fetch already started does not see
// later changes to them.
platform::Task<platform::RuntimeConfig> RemoteXSystem::Fetch(const FilterAttributes& filter) {
    return _remoteConfigService->Fetch(_userAttributes.ToJson(), _appAttributes.ToJson(), filter);
}

platform::Task<bool> RemoteXSystem::HasInternet() {
    // The check runs off the main thread and may outlast this object, so the lambda holds the
    // service itself and not this.
    auto service = _remoteConfigService;
    return platform::InternetCheck::OffMainThread([service] { return service->HasInternet(); });
}

// Waits for the shared connection check, then fetches. A failed fetch is stored in the result
// instead of raised, so answers started side by side can each be read later. The filter comes by
// value because a reference could dangle once the coroutine suspends. An exception from the
// connection check itself is not caught here and reaches whoever awaits the task.
platform::Task<RemoteXSystem::LiveAnswer> RemoteXSystem::FetchAfter(platform::Task<bool> internet, FilterAttributes filter,
                                                                    std::shared_ptr<platform::CancellationTokenSource> deadline) {
    auto self = shared_from_this();
    LiveAnswer live;
    live.connected = co_await internet;
    if (!live.connected) co_return live;
    try {
        auto fetch = Fetch(filter);
        // The limit wraps the fetch alone, but the clock has been running since FetchLiveTogether,
        // so time spent on the connection check counts too. A null deadline, as TakeLive passes,
        // means no limit here.
        if (deadline) fetch = platform::WithCancellation(fetch, deadline->Token());
        live.answer = co_await fetch;
    } catch (const platform::OperationCanceledException&) {
        // The deadline is linked to the caller's token, so a cancellation by the caller also ends
        // here and is stored as the same timeout failure.
        live.failure = std::make_exception_ptr(platform::TimeoutException(
            "No answer within " + std::to_string(static_cast<int>(LIVE_FETCH_DEADLINE_SECONDS)) + " s."));
    } catch (...) {
        live.failure = std::current_exception();
    }
    co_return live;
}

// Gives the answer started ahead when there is one, else starts a connection check and a fetch of
// its own.
platform::Task<RemoteXSystem::LiveAnswer> RemoteXSystem::TakeLive(std::optional<platform::Task<LiveAnswer>>& slot,
                                                                  const FilterAttributes& filter) {
    if (!slot) return FetchAfter(HasInternet(), filter, nullptr);
    auto taken = std::move(*slot);
    // Moving out of an optional leaves it engaged, so without the reset a second application would
    // await an emptied task instead of fetching anew.
    slot.reset();
    return taken;
}

void RemoteXSystem::FetchLiveTogether(platform::CancellationToken cancellationToken) {
    // Linked, so either the caller's token or the time limit ends the fetches.
    auto deadline = std::make_shared<platform::CancellationTokenSource>(
        platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken}));
    deadline->CancelAfter(LIVE_FETCH_DEADLINE_SECONDS);
    // Answers from an earlier round that nobody took are dropped, so a later application cannot
    // pick up a stale one.
    _live = {};
    _live.deadline = deadline;
    // One check for all of them: each would otherwise wait out a silent probe address again.
    auto internet = HasInternet();
    // The filters are copied into each fetch here, so they must be set by now. A disabled kind
    // leaves its slot empty, which does no harm: its Apply method returns before it looks at the
    // slot.
    if (IsKindEnabled(_backendConfiguration->enableDataX)) _live.dataX = FetchAfter(internet, _dataXFilterAttributes, deadline);
    if (IsKindEnabled(_backendConfiguration->enableLocX)) _live.locX = FetchAfter(internet, _locXFilterAttributes, deadline);
    if (IsKindEnabled(_backendConfiguration->enableSellX)) _live.sellX = FetchAfter(internet, _sellXFilterAttributes, deadline);
    // No flag is tested for the A/B-test id, so this fetch starts even when the three kinds are
    // off.
    _live.abTest = FetchAfter(internet, ABTestFilter(), deadline);
}

platform::Task<> RemoteXSystem::ApplyDataX(ConfigSource source, platform::CancellationToken) {
    auto self = shared_from_this();
    // No suspension lies between this test and the guard below, so a second call on the same
    // thread cannot slip in between. A call turned away here publishes no message.
    if (_isUpdatingDataX) {
        GameLogger::LogWarning("[RemoteXSystem] : DataX update already happening. Aborting this one.");
        co_return;
    }
    if (!IsKindEnabled(_backendConfiguration->enableDataX)) {
        GameLogger::LogWarning("[RemoteXSystem] : DataX is disabled from backend.");
        co_return;
    }
    GuardScope guard(_isUpdatingDataX);
    // Shared, because the steps and their reports read the elapsed time from the same sample.
    auto sample = std::make_shared<TimingSampleScope>(_timingService.get(), CATEGORY, "Apply DataX - " + ToString(source));
    switch (source) {
        case ConfigSource::Live:
            co_await LiveDataXStep(sample);
            break;
        case ConfigSource::Cached:
            CachedDataXStep(sample);
            break;
        case ConfigSource::Baked:
            _dataXConfigSystem->UseBuiltInConfiguration();
            break;
    }
    // Published after the step, whatever its outcome: the message carries the requested source, so
    // a Live request that fell back to the cached or built-in data still says Live. An exception
    // that leaves the step skips it.
    _dataXConfigChangedMessage->Publish(DataXConfigAppliedMessage{{}, source});
}

platform::Task<> RemoteXSystem::ApplyLocX(ConfigSource source, platform::CancellationToken) {
    auto self = shared_from_this();
    if (_isUpdatingLocX) {
        GameLogger::LogWarning("[RemoteXSystem] : LocX update already happening. Aborting this one.");
        co_return;
    }
    if (!IsKindEnabled(_backendConfiguration->enableLocX)) {
        GameLogger::LogWarning("[RemoteXSystem] : LocX is disabled from backend.");
        co_return;
    }
    // Each kind has its own flag, so a LocX application does not hold up a DataX one.
    GuardScope guard(_isUpdatingLocX);
    auto sample = std::make_shared<TimingSampleScope>(_timingService.get(), CATEGORY, "Apply LocX - " + ToString(source));
    switch (source) {
        case ConfigSource::Live:
            co_await LiveLocXStep(sample);
            break;
        case ConfigSource::Cached:
            CachedLocXStep(sample);
            break;
        // Nothing to patch: LocX changes only by patches over the built-in texts. The message
        // below still goes out.
        case ConfigSource::Baked:
            break;
    }
    _locXConfigChangedMessage->Publish(LocXConfigAppliedMessage{{}, source});
}

platform::Task<> RemoteXSystem::ApplySellX(ConfigSource source, platform::CancellationToken) {
    auto self = shared_from_this();
    if (_isUpdatingSellX) {
        GameLogger::LogWarning("[RemoteXSystem] : SellX update already happening. Aborting this one.");
        co_return;
    }
    if (!IsKindEnabled(_backendConfiguration->enableSellX)) {
        GameLogger::LogWarning("[RemoteXSystem] : SellX is disabled from backend.");
        co_return;
    }
    GuardScope guard(_isUpdatingSellX);
    auto sample = std::make_shared<TimingSampleScope>(_timingService.get(), CATEGORY, "Apply SellX - " + ToString(source));
    switch (source) {
        // The two steps publish their own message, as it carries the campaigns. There is no common
        // Publish at the end, so an application that finds nothing to apply, or Baked, sends none.
        case ConfigSource::Live:
            co_await LiveSellXStep(sample);
            break;
        case ConfigSource::Cached:
            CachedSellXStep(sample);
            break;
        case ConfigSource::Baked:
            break;
    }
}

// Ends with some DataX in use: the cached document if it is accepted, else the built-in one. The
// live step uses it as its fallback too, so the error report of a failed live load can be followed
// by a loaded report for Cached.
void RemoteXSystem::CachedDataXStep(const Sample& sample) {
    const auto& cached = _cacheSystem->GetDataXCacheInfo();
    if (!cached) {
        _dataXConfigSystem->UseBuiltInConfiguration();
        return;
    }
    // cached refers to the cache system's own record, so the name is copied for the report after
    // the configuration call.
    const std::string name = cached->name;
    const auto [ok, failure] = _dataXConfigSystem->UseCachedConfiguration(ConfigData{ConfigSource::Cached, cached->data, name});
    if (ok) {
        ReportDataXLoaded(ConfigSource::Cached, name, sample);
        return;
    }
    // The refusal is reported, but the cache entry stays; CachedLocXStep, by contrast, clears its
    // own.
    ReportDataXError(ConfigSource::Cached, failure, sample);
    _dataXConfigSystem->UseBuiltInConfiguration();
}

// Tries connection, fetch, parse and acceptance in that order. A failure at any of these four
// points goes to CachedDataXStep, so the game is not left without DataX.
platform::Task<> RemoteXSystem::LiveDataXStep(Sample sample) {
    auto taken = TakeLive(_live.dataX, _dataXFilterAttributes);
    LiveAnswer live = co_await taken;
    if (!live.connected) {
        GameLogger::LogInformation("[RemoteXSystem] : No internet. Not fetching remote DataX.");
        CachedDataXStep(sample);
        co_return;
    }
    platform::RuntimeConfig answer = std::move(live.answer);
    const std::exception_ptr fetchFailure = live.failure;
    // A failed fetch or an answer that does not parse is handled here: the game goes on with the
    // cached or built-in DataX, as without a connection, instead of restarting over remote data.
    if (fetchFailure) {
        GameLogger::LogError(std::string("[RemoteXSystem] : Could not fetch configs from ") + SERVICE_NAME + ": " + MessageOf(fetchFailure));
        ReportDataXError(ConfigSource::Live, Failure(fetchFailure), sample);
        CachedDataXStep(sample);
        co_return;
    }
    // An answer without a document is no failure: nothing is applied, reported or read from the
    // cache, and the DataX in use stays.
    if (!answer.config) co_return;

    DataXParser::Result parsed;
    std::exception_ptr parseFailure;
    co_await platform::SwitchToThreadPool{};
    try {
        parsed = DataXParser::ParseRemoteConfigJson(RemoteJsonType::ClientAPI, answer.config);
    } catch (...) {
        // C++ allows no co_await inside a catch block, so the failure is kept and handled after
        // the hop. The logging, the report and the fallback then run on the main thread.
        parseFailure = std::current_exception();
    }
    co_await platform::SwitchToMainThread{};
    if (parseFailure) {
        GameLogger::LogError(std::string("[RemoteXSystem] : Could not parse the JSON from ") + SERVICE_NAME + ": " + MessageOf(parseFailure));
        ReportDataXError(ConfigSource::Live, Failure(parseFailure), sample);
        CachedDataXStep(sample);
        co_return;
    }

    const std::string text = parsed.first.value_or("");
    // The assignment id serves as the configuration's name here, in the cache and in the report,
    // so a later cached load is reported under the same name.
    const auto [ok, failure] = _dataXConfigSystem->UseLiveConfiguration(ConfigData{ConfigSource::Live, text, answer.assignmentId});
    // The cache is written only past this point, so a document the game refused never replaces the
    // last good one.
    if (!ok) {
        ReportDataXError(ConfigSource::Live, failure, sample);
        CachedDataXStep(sample);
        co_return;
    }
    // The live data is in use whatever happens to the cache: a failed write is reported, not
    // raised, so the loading state does not start over for a full disk.
    try {
        // Reading the app version is inside the try as well, so its failure counts as a failed
        // write.
        _cacheSystem->CacheDataX(DataXCacheInfo{FullAppVersion(), answer.assignmentId, text});
    } catch (...) {
        const auto cacheFailure = std::current_exception();
        GameLogger::LogError("[RemoteXSystem] : Could not cache the live DataX: " + MessageOf(cacheFailure));
        ReportDataXError(ConfigSource::Live, Failure(cacheFailure), sample);
    }
    // Also sent after a failed cache write, so one application can report both an error and a
    // load.
    ReportDataXLoaded(ConfigSource::Live, answer.assignmentId, sample);
}

void RemoteXSystem::CachedLocXStep(const Sample& sample) {
    const auto& cached = _cacheSystem->GetLocXCacheInfo();
    // Without a cached table the built-in texts stand, and nothing is reported.
    if (!cached) return;
    try {
        _patchLocxDictionaryHandler->Invoke(PatchLocalizationDictionaryRequest{cached->locXData});
        ReportLocXLoaded(ConfigSource::Cached, sample);
    } catch (...) {
        const auto failure = std::current_exception();
        // A table that could not be applied is removed, so that it is not tried again on the next
        // cached application. The report above lies in the same try, so a failure there removes
        // the table too.
        _cacheSystem->ClearCachedLocX();
        ReportLocXError(ConfigSource::Cached, Failure(failure), sample);
    }
}

// Reads the table row by row and leaves out rows it cannot use instead of failing; only a missing
// or non-array "LocX Keys" raises. With faults given, the log lines are handed back and not
// written, which lets the live step parse on the thread pool and log on the main thread.
LocXCacheInfo RemoteXSystem::ParseLocX(const JsonValue& config, const std::string& appVersion, std::vector<std::string>* faults) {
    const JsonValue* rows = config.is_object() && config.contains("LocX Keys") ? &config["LocX Keys"] : nullptr;
    if (!rows || !rows->is_array()) throw platform::InvalidCastException("\"LocX Keys\" is not an array.");
    // A table gone wrong throughout names its first few rows and counts the rest.
    constexpr size_t NamedRows = 5;
    size_t leftOut = 0;
    std::vector<std::string> named;
    const auto refuse = [&](size_t index, const std::string& what) {
        // The counter runs on past the limit while the list stops: with eight bad rows, rows one
        // to five are named and a last line tells of 3 more.
        if (++leftOut <= NamedRows) {
            named.push_back("[LocX] LocX Keys row " + std::to_string(index) + " " + what + "; the built-in text stands");
        }
    };
    // The order is tied to texts[0] to texts[7] below, and English must stay first because index 0
    // is the one that may not be null. A new language needs its place in both.
    static constexpr const char* Languages[] = {"English", "French", "German", "Italian", "Portuguese", "Romanian", "Spanish", "Indonesian"};
    std::map<std::string, Language> table;
    for (size_t index = 0; index < rows->size(); ++index) {
        const JsonValue& row = (*rows)[index];
        if (!row.is_object()) {
            refuse(index, std::string("is ") + row.type_name() + ", no row");
            continue;
        }
        const auto id = row.find("String ID");
        // The type is tested before get_ref, which needs a string; an empty id is refused like a
        // missing one.
        if (id == row.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) {
            refuse(index, "has no \"String ID\"");
            continue;
        }
        const std::string& key = id->get_ref<const std::string&>();
        // A translation left null is untranslated and shows the English text; English itself
        // must be a text, and no value may be an array or an object.
        std::string texts[std::size(Languages)];
        std::string fault;
        // Stops at the first fault, so a refused row gives one reason and counts once.
        for (size_t i = 0; i < std::size(Languages) && fault.empty(); ++i) {
            const auto value = row.find(Languages[i]);
            // An absent column is treated as null: without "French" the row stays and texts[1] is
            // empty, without "English" the row is refused.
            if (value == row.end() || value->is_null()) {
                if (i == 0) fault = "English = null is no text";
                continue;
            }
            if (value->is_object() || value->is_array()) {
                fault = std::string(Languages[i]) + " = " + platform::LogText::Quote(platform::Json::Write(*value), 40) + " is no text";
                continue;
            }
            // Numbers and booleans are accepted and turned into text. Null was dealt with above,
            // so the result is read without a test.
            texts[i] = *platform::Json::ToText(*value);
        }
        if (!fault.empty()) {
            refuse(index, platform::LogText::Quote(key) + " " + fault);
            continue;
        }
        Language language;
        language.English = std::move(texts[0]);
        language.French = std::move(texts[1]);
        language.German = std::move(texts[2]);
        language.Italian = std::move(texts[3]);
        language.Portuguese = std::move(texts[4]);
        language.Romanian = std::move(texts[5]);
        language.Spanish = std::move(texts[6]);
        language.Indonesian = std::move(texts[7]);
        // A repeated id does not raise as it does in the DataX sheets: the last row that reads
        // well wins.
        table[key] = std::move(language);
    }
    if (leftOut > NamedRows) named.push_back("[LocX] " + std::to_string(leftOut - NamedRows) + " more rows of LocX Keys do not read and are left out");
    // Lines are added after those already in the list; nothing the caller put there is lost.
    if (faults) faults->insert(faults->end(), named.begin(), named.end());
    else
        for (const auto& line : named) GameLogger::LogError(line);
    return LocXCacheInfo(appVersion, LOCX_TABLE_NAME, std::move(table));
}

// Falls back to the cached table when there is no connection or the fetch fails. Once an answer
// has arrived, a failure is only logged and reported, and the texts stay as they are at that
// point.
platform::Task<> RemoteXSystem::LiveLocXStep(Sample sample) {
    auto taken = TakeLive(_live.locX, _locXFilterAttributes);
    LiveAnswer live = co_await taken;
    if (!live.connected) {
        GameLogger::LogInformation("[RemoteXSystem] : No internet. Not fetching remote LocX.");
        CachedLocXStep(sample);
        co_return;
    }
    platform::RuntimeConfig answer = std::move(live.answer);
    const std::exception_ptr fetchFailure = live.failure;
    // A failed fetch is handled as no connection: the cached table, else the built-in one.
    if (fetchFailure) {
        GameLogger::LogError(std::string("[RemoteXSystem] : Could not fetch configs from ") + SERVICE_NAME + ": " + MessageOf(fetchFailure));
        ReportLocXError(ConfigSource::Live, Failure(fetchFailure), sample);
        CachedLocXStep(sample);
        co_return;
    }
    if (!answer.config) co_return;

    std::exception_ptr failure;
    std::string version;
    try {
        // Read before the hop, so the device information is asked for on the main thread. A
        // failure here skips both the parse and the patch.
        version = FullAppVersion();
    } catch (...) {
        failure = std::current_exception();
    }
    std::optional<LocXCacheInfo> table;
    if (!failure) {
        std::vector<std::string> leftOut;
        co_await platform::SwitchToThreadPool{};
        try {
            table = ParseLocX(*answer.config, version, &leftOut);
        } catch (...) {
            failure = std::current_exception();
        }
        co_await platform::SwitchToMainThread{};
        // Rows left out are logged even when other rows were fine; they do not count as a failure.
        for (const auto& line : leftOut) GameLogger::LogError(line);
    }
    if (!failure) {
        try {
            // Patch first, cache last: a table the game could not take is not stored. If only the
            // write fails, the new texts are already in use and the error report follows the
            // loaded one.
            _patchLocxDictionaryHandler->Invoke(PatchLocalizationDictionaryRequest{table->locXData});
            ReportLocXLoaded(ConfigSource::Live, sample);
            _cacheSystem->CacheLocX(*table);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        // One place for failures of the version, the parse, the patch and the cache write, so the
        // line is logged for each of them.
        GameLogger::LogError(std::string("[RemoteXSystem] : Could not parse the JSON from ") + SERVICE_NAME + ": " + MessageOf(failure));
        ReportLocXError(ConfigSource::Live, Failure(failure), sample);
    }
}

// The caller gives the unmodified count: the cached step passes 0, the live step -1.
// newCampaignsCount is the size of the whole map, while null campaigns get no entry: three
// campaigns with one null give a count of 3 and two entries.
SellXLoadedAnalyticsData RemoteXSystem::MakeSellXAnalyticsData(int32_t unmodifiedCount, const SellXCampaigns& campaigns) {
    SellXLoadedAnalyticsData data;
    data.unmodifiedCount = unmodifiedCount;
    data.newCampaignsCount = static_cast<int32_t>(campaigns.size());
    for (const auto& [name, campaign] : campaigns) {
        if (!campaign) continue;
        AnyMap entry;
        entry["Campaign Name"] = name;
        entry["Event Count"] = static_cast<int32_t>(campaign->Events.size());
        entry["Start"] = platform::DateTimeFormat::Format(campaign->StartTime, platform::DateTimeFormat::General);
        entry["End"] = platform::DateTimeFormat::Format(campaign->EndTime, platform::DateTimeFormat::General);
        data.loadedCampaigns.push_back(std::move(entry));
    }
    return data;
}

void RemoteXSystem::CachedSellXStep(const Sample& sample) {
    const auto& cached = _cacheSystem->GetSellXCacheInfo();
    // An empty record is treated like none, so subscribers get no message without campaigns from
    // here.
    if (!cached || cached->campaigns.size() < 1) return;
    try {
        // A copy, so the message and the report see the same campaigns even if handling the
        // message changes the cache record.
        const SellXCampaigns campaigns = cached->campaigns;
        // Cleared before the message, so the names that arrive from here until the report belong
        // to this application; cleared again afterwards, so that they are not sent twice.
        _loadedEvents.clear();
        _sellXConfigChangedMessage->Publish(SellXConfigAppliedMessage{{}, campaigns, {}, true});
        ReportSellXLoaded(ConfigSource::Cached, MakeSellXAnalyticsData(0, campaigns), sample);
        _loadedEvents.clear();
    } catch (...) {
        ReportSellXError(ConfigSource::Cached, Failure(std::current_exception()), sample);
    }
}

platform::Task<> RemoteXSystem::LiveSellXStep(Sample sample) {
    // Copied before the first suspension: a reference could see the record change during the
    // fetch, and the comparison below needs it as it stood at the start.
    const std::optional<SellXCacheInfo> cached = _cacheSystem->GetSellXCacheInfo();
    auto taken = TakeLive(_live.sellX, _sellXFilterAttributes);
    LiveAnswer live = co_await taken;
    if (!live.connected) {
        GameLogger::LogInformation("[RemoteXSystem] : No internet. Not fetching remote SellX.");
        // No fallback to the cache, unlike DataX and LocX.
        co_return;
    }
    platform::RuntimeConfig answer = std::move(live.answer);
    const std::exception_ptr fetchFailure = live.failure;
    if (fetchFailure) {
        GameLogger::LogError(std::string("[RemoteXSystem] : Could not fetch SellX configs from ") + SERVICE_NAME + ": " +
                             MessageOf(fetchFailure));
        // Handled: the cached campaigns were applied before, and without them there are none.
        ReportSellXError(ConfigSource::Live, Failure(fetchFailure), sample);
        co_return;
    }
    if (!answer.config) co_return;

    std::optional<SellXCampaigns> parsed;
    std::exception_ptr failure;
    co_await platform::SwitchToThreadPool{};
    try {
        parsed = SellXParser::ParseSellXCampaigns(*answer.config, answer.configAssignmentHash);
    } catch (...) {
        failure = std::current_exception();
    }
    co_await platform::SwitchToMainThread{};

    try {
        // Raised again on the main thread, so that parse failures share the log and report of the
        // catch below.
        if (failure) std::rethrow_exception(failure);
        if (!parsed) throw platform::InvalidDataException("The SellX campaigns could not be parsed.");

        std::vector<std::string> unchanged;
        SellXCampaigns changed;
        // Sorts campaigns by name and hash. With A and B cached, an answer with the same A, a B of
        // another hash and a new C gives A as unchanged and B and C as changed. With no cache, all
        // are changed.
        for (const auto& [name, campaign] : *parsed) {
            bool same = false;
            if (cached) {
                auto hash = cached->campaignsHashes.find(name);
                same = hash != cached->campaignsHashes.end() && hash->second == campaign->Hash;
            }
            if (same) unchanged.push_back(name);
            else changed[name] = campaign;
        }
        SellXLoadedAnalyticsData analytics = MakeSellXAnalyticsData(-1, *parsed);

        // The size test catches removals: with three campaigns cached and two left in the answer,
        // both the same, changed is empty but 3 is not 2, so the message must still go out.
        // Without a cache record this branch is never taken.
        if (cached && cached->campaigns.size() == unchanged.size() && changed.empty()) {
            GameLogger::LogInformation("[RemoteXSystem] : SellX is up to date.");
            _loadedEvents.clear();
            ReportSellXLoaded(ConfigSource::Live, std::move(analytics), sample);
            co_return;
        }
        _loadedEvents.clear();
        // A cached campaign that is in neither list is gone from the answer; the lists are the one
        // way the message shows it.
        _sellXConfigChangedMessage->Publish(SellXConfigAppliedMessage{{}, changed, unchanged, false});
        // Stores the whole answer and not just the changes, since the next comparison needs the
        // hash of each campaign.
        _cacheSystem->CacheSellX(*parsed);
        ReportSellXLoaded(ConfigSource::Live, std::move(analytics), sample);
    } catch (...) {
        // Also reached when publishing or reporting fails, not just on a bad answer.
        GameLogger::LogError("[RemoteXSystem] : Could not parse SellX configs from server config");
        ReportSellXError(ConfigSource::Live, Failure(std::current_exception()), sample);
    }
}

RemoteXSystem::FilterAttributes RemoteXSystem::ABTestFilter() {
    FilterAttributes filter;
    filter.key = std::vector<std::string>{"ABTestId"};
    return filter;
}

platform::Task<std::optional<std::string>> RemoteXSystem::TryGetABTestingId() {
    auto self = shared_from_this();
    auto taken = TakeLive(_live.abTest, ABTestFilter());
    LiveAnswer live = co_await taken;
    // Drops the answers nobody took, so the live applications should come first; one that follows
    // finds its slot empty and makes its own check and fetch.
    _live = {};
    if (!live.connected) {
        GameLogger::LogInformation("[RemoteXSystem] : No internet. Not fetching remote DataX.");
        co_return std::nullopt;
    }
    // Created once the answer is there, so the wait for the fetch is not part of the time
    // reported.
    auto sample = std::make_shared<TimingSampleScope>(_timingService.get(), CATEGORY, "Getting AB Testing");
    platform::RuntimeConfig answer = std::move(live.answer);
    const std::exception_ptr fetchFailure = live.failure;
    if (fetchFailure) {
        GameLogger::LogError(std::string("[RemoteXSystem] : Could not fetch configs from ") + SERVICE_NAME + ": " + MessageOf(fetchFailure));
        // Goes out as a DataX error, so in analytics it stands among the DataX failures.
        ReportDataXError(ConfigSource::Live, Failure(fetchFailure), sample);
        co_return std::nullopt;
    }
    // The object test must come before contains and the lookup; an answer without the id gives
    // none and no report.
    if (!answer.config || !answer.config->is_object() || !answer.config->contains("ABTestId")) co_return std::nullopt;
    const JsonValue& id = (*answer.config)["ABTestId"];
    // An object or array is returned as its JSON text, a plain value as bare text.
    if (id.is_object() || id.is_array()) co_return platform::Json::Write(id);
    co_return platform::Json::ToText(id);
}

void RemoteXSystem::ReportDataXLoaded(ConfigSource source, const std::string& configName, const Sample& sample) {
    // The analytics object handles several request types through separate bases; the cast picks
    // the one whose Invoke takes this braced request. The other Report methods do the same.
    static_cast<platform::IRequestHandler<LoadingAnalyticsTrackDataXRequest, LoadingAnalyticsTrackDataXResponse>&>(*_loadingAnalyticsRequests)
        .Invoke({source, configName, sample->GetElapsed()});
}

void RemoteXSystem::ReportDataXError(ConfigSource source, std::shared_ptr<const platform::Exception> exception, const Sample& sample) {
    // Taken before the exception is moved into the request; the pointer is empty after that.
    const std::string message = exception ? exception->Message() : std::string();
    static_cast<platform::IRequestHandler<LoadingAnalyticsTrackDataXErrorRequest, LoadingAnalyticsTrackDataXErrorResponse>&>(
        *_loadingAnalyticsRequests)
        .Invoke({source, std::move(exception), message, sample->GetElapsed()});
}

void RemoteXSystem::ReportLocXLoaded(ConfigSource source, const Sample& sample) {
    static_cast<platform::IRequestHandler<LoadingAnalyticsTrackLocXRequest, LoadingAnalyticsTrackLocXResponse>&>(*_loadingAnalyticsRequests)
        .Invoke({source, sample->GetElapsed()});
}

void RemoteXSystem::ReportLocXError(ConfigSource source, std::shared_ptr<const platform::Exception> exception, const Sample& sample) {
    const std::string message = exception ? exception->Message() : std::string();
    static_cast<platform::IRequestHandler<LoadingAnalyticsTrackLocXErrorRequest, LoadingAnalyticsTrackLocXErrorResponse>&>(
        *_loadingAnalyticsRequests)
        .Invoke({source, std::move(exception), message, sample->GetElapsed()});
}

void RemoteXSystem::ReportSellXLoaded(ConfigSource source, SellXLoadedAnalyticsData analyticsData, const Sample& sample) {
    // Sends the event names gathered so far, so callers clear the list before the message and not
    // between it and this call.
    static_cast<platform::IRequestHandler<LoadingAnalyticsTrackSellXRequest, LoadingAnalyticsTrackSellXResponse>&>(*_loadingAnalyticsRequests)
        .Invoke({source, sample->GetElapsed(), std::move(analyticsData), _loadedEvents});
}

void RemoteXSystem::ReportSellXError(ConfigSource source, std::shared_ptr<const platform::Exception> exception, const Sample& sample) {
    const std::string message = exception ? exception->Message() : std::string();
    static_cast<platform::IRequestHandler<LoadingAnalyticsTrackSellXErrorRequest, LoadingAnalyticsTrackSellXErrorResponse>&>(
        *_loadingAnalyticsRequests)
        .Invoke({source, std::move(exception), message, sample->GetElapsed()});
}

}  // namespace quorvex
