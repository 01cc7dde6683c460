#pragma once

#include <any>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "App/Analytics/IAnalyticsReporter.h"
#include "App/Analytics/Reporter/Batched/BatchData.h"
#include "App/Analytics/Reporter/Batched/BatchedAnalyticsMetadata.h"
#include "App/IDeviceStateService.h"
#include "Game/HTTPRequestSystem/IHTTPRequestSystem.h"

namespace quorvex {

// Where a batched reporter's unsent records outlive the process, and whether the device has a
// connection now.
struct AnalyticsKeeping {
    // Empty: unsent records end with the process.
    std::filesystem::path file;
    bool offline = false;
};

// Delivers analytics to the ingestion service: event records to "{root}track/?ip=1" and profile
// records to "{root}engage/?ip=1", in batches of at most 20, each a JSON array written by
// AnalyticsValue. Each session (construction, then every Reset) runs three background tasks: the
// one-time integration request, a monitor that sends one closed batch per frame, and a flush every
// 10 s of scaled time. Before identification events are dropped and profile changes cached.
// With a keeping file, the records still unsent at disposal are written there and the next
// reporter made with it sends them first; offline, nothing is sent and every batch is kept.
class BatchedAnalyticsReporter final : public IAnalyticsReporter,
                                       public std::enable_shared_from_this<BatchedAnalyticsReporter> {
public:
    static constexpr const char* OWNER = "BatchedAnalyticsReporter";
    static constexpr size_t MAX_BATCH_SIZE = 20;
    static constexpr double AUTO_FLUSH_SECONDS = 10.0;
    // How long Dispose lets the sends of the final flush run before it cancels them (unscaled).
    static constexpr double DISPOSE_SEND_WAIT_SECONDS = 2.0;
    // What a keeping file may hold: the newest records up to this count, the file up to its bytes.
    static constexpr size_t MAX_KEPT_RECORDS = 2000;
    static constexpr size_t MAX_KEPT_FILE_BYTES = 4u << 20;

    using Keeping = AnalyticsKeeping;

    // Starts the first session. ingestionRoot ends with "/".
    static std::shared_ptr<BatchedAnalyticsReporter> Create(std::string projectToken, std::string ingestionRoot,
                                                            std::string integrationToken,
                                                            std::shared_ptr<IHTTPRequestSystem> httpRequestSystem,
                                                            std::shared_ptr<IDeviceStateService> deviceStateService,
                                                            Keeping keeping = {});

    std::string Name() const override { return OWNER; }
    void Identify(const std::string& distinctId, const AnyMap& userProperties, const AnyMap& superProperties) override;
    void ReportEvent(const std::string& eventName, const AnyMap* eventProperties, const AnyMap* superProperties,
                     bool immediate) override;
    void SetUserProperty(const std::string& propertyName, const std::any& value) override;
    void UnsetUserProperty(const std::string& propertyName) override;
    void Reset() override;
    void Flush() override;
    // Ends the session's tasks and forgets the identity. With a keeping file, every record not yet
    // sent (queued, or in a send not yet answered) is written to it and the sends are cancelled;
    // without one, sends already started get a bounded wait.
    void Dispose() override;

    bool IsIdentified() const { return _distinctId && !_distinctId->empty(); }
    const std::string& projectToken() const { return _projectToken; }
    const std::string& trackUrl() const { return _trackUrl; }
    const std::string& engageUrl() const { return _engageUrl; }
    size_t openEventCount() const { return _currentEventsBatch.Size(); }
    size_t openPeopleCount() const { return _currentUserPropertiesBatch.Size(); }
    size_t queuedBatchCount() const { return _eventsBatches.size(); }
    size_t queuedRecordCount() const;
    int sendsInFlight() const { return _sendsInFlight; }
    // The integration request's body, exactly as posted.
    std::string IntegrationBody(const std::string& extraProperties = {}) const;

private:
    BatchedAnalyticsReporter(std::string projectToken, std::string ingestionRoot, std::string integrationToken,
                             std::shared_ptr<IHTTPRequestSystem> httpRequestSystem,
                             std::shared_ptr<IDeviceStateService> deviceStateService, Keeping keeping);

    void Initialize();
    void LoadKept();
    void WriteKept();
    void DropOldestBeyondTheBound();
    bool TryFlushUserPropertiesFromCache();
    void AppendPropertiesToDictionary(AnalyticsValue& into, const AnyMap* properties);
    void AddEventToBatch(AnalyticsValue::Ptr record, BatchData& batch);
    void ReportBatch(BatchData& batch);
    void StartSend(BatchData batch);
    AnalyticsValue::Ptr ProfileRecord(const char* operation, AnalyticsValue::Ptr payload);
    std::string GetEventId();
    std::string GetUserPropertyId();
    std::string NextId(const char* key, const char* prefix);
    bool HasSentIntegrationEvent();
    static int64_t CurrentTime();

    static platform::Task<> SendBatch(std::shared_ptr<BatchedAnalyticsReporter> self, BatchData batch,
                                      platform::CancellationToken cancellation);
    static platform::Task<> MonitorAndProcessBatches(std::shared_ptr<BatchedAnalyticsReporter> self,
                                                     platform::CancellationToken session);
    static platform::Task<> AutoFlush(std::shared_ptr<BatchedAnalyticsReporter> self, platform::CancellationToken session);
    static platform::Task<> SendIntegrationEvent(std::shared_ptr<BatchedAnalyticsReporter> self,
                                                 platform::CancellationToken session);

    std::shared_ptr<IDeviceStateService> _deviceStateService;
    std::unique_ptr<BatchedAnalyticsMetadata> _metadata;
    std::string _projectToken;
    std::string _trackUrl;
    std::string _engageUrl;
    std::string _integrationToken;
    std::shared_ptr<IHTTPRequestSystem> _httpRequestSystem;
    std::optional<std::string> _distinctId;
    std::deque<BatchData> _eventsBatches;
    platform::CancellationTokenSource _disposeCts;
    std::optional<platform::CancellationTokenSource> _sessionCts;
    BatchData _currentEventsBatch;
    BatchData _currentUserPropertiesBatch;
    AnyMap _setUserPropertiesCache;
    std::vector<std::string> _unsetUserPropertiesCache;
    Keeping _keeping;
    // The batches of the sends not yet answered, by send number.
    std::map<uint64_t, BatchData> _unanswered;
    uint64_t _nextSend = 0;
    int _sendsInFlight = 0;
    bool _disposed = false;
};

}  // namespace quorvex
