/*
 * Collects events and profile changes into two open batches and sends them as JSON arrays to the
 * track and engage endpoints. A full batch, or a flush, moves to the queue _eventsBatches, which
 * Flush empties at once and MonitorAndProcessBatches works off one batch at a time. Initialize
 * starts a session with its background tasks, Reset flushes and starts another, and Dispose ends
 * it all. Offline nothing is sent: the queue is bounded instead, and with a file set Dispose
 * writes the unsent records for LoadKept to queue at the next start.
 */
#include "App/Analytics/Reporter/Batched/BatchedAnalyticsReporter.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <tuple>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/DateTime.h"
#include "platform/compat/Parse.h"
#include "platform/compat/Text.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/StoredFile.h"
#include "platform/log/LogText.h"
#include "platform/tasks/Waits.h"

#include "App/Analytics/Reporter/Batched/AnalyticsValueReader.h"
#include "App/Analytics/Reporter/Batched/BatchedAnalyticsConstants.h"
#include "Constants/AnalyticsConstants.h"
#include "Utils/DateTimeExtension.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;
using C = BatchedAnalyticsConstants;

namespace {

// The pattern must contain {0}: without it, find returns npos and replace throws
// std::out_of_range.
std::string Endpoint(const char* pattern, const std::string& root) {
    std::string url = pattern;
    url.replace(url.find("{0}"), 3, root);
    return url;
}

// Counts a send from its start to its end, whichever way it ends.
class InFlight {
public:
    explicit InFlight(int& count) : _count(count) { ++_count; }
    ~InFlight() { --_count; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    // A reference into the reporter, so the reporter has to outlive the send; SendBatch holds a
    // shared pointer to it for that.
    int& _count;
};

}  // namespace

// Initialize runs here and not in the constructor because shared_from_this needs an owning shared
// pointer first. LoadKept has to come after it: online, Initialize clears the queue and would
// throw the loaded batches away.
std::shared_ptr<BatchedAnalyticsReporter> BatchedAnalyticsReporter::Create(std::string projectToken, std::string ingestionRoot,
                                                                           std::string integrationToken,
                                                                           std::shared_ptr<IHTTPRequestSystem> httpRequestSystem,
                                                                           std::shared_ptr<IDeviceStateService> deviceStateService,
                                                                           Keeping keeping) {
    std::shared_ptr<BatchedAnalyticsReporter> reporter(
        new BatchedAnalyticsReporter(std::move(projectToken), std::move(ingestionRoot), std::move(integrationToken),
                                     std::move(httpRequestSystem), std::move(deviceStateService), std::move(keeping)));
    reporter->Initialize();
    reporter->LoadKept();
    return reporter;
}

// Both open batches are built from the endpoint members, and C++ initializes members in the order
// of their declaration, so the two URLs must stay declared before the batches.
BatchedAnalyticsReporter::BatchedAnalyticsReporter(std::string projectToken, std::string ingestionRoot, std::string integrationToken,
                                                   std::shared_ptr<IHTTPRequestSystem> httpRequestSystem,
                                                   std::shared_ptr<IDeviceStateService> deviceStateService, Keeping keeping)
    : _deviceStateService(std::move(deviceStateService)),
      _projectToken(std::move(projectToken)),
      _trackUrl(Endpoint(AnalyticsConstants::ANALYTICS_TRACK_URL_TEMPLATE, ingestionRoot)),
      _engageUrl(Endpoint(AnalyticsConstants::ANALYTICS_ENGAGE_URL_TEMPLATE, ingestionRoot)),
      _integrationToken(std::move(integrationToken)),
      _httpRequestSystem(std::move(httpRequestSystem)),
      _currentEventsBatch(_trackUrl),
      _currentUserPropertiesBatch(_engageUrl),
      _keeping(std::move(keeping)) {}

// Starts a session: fresh batches, metadata and property caches, then the three background tasks.
// The distinct id is left alone, so an identified user stays identified. Records still in the open
// batches are lost here unless they were flushed before, as Reset does.
void BatchedAnalyticsReporter::Initialize() {
    // Offline, the closed batches are all there is of the records: a new session keeps them.
    if (!_keeping.offline) _eventsBatches.clear();
    _currentEventsBatch = BatchData(_trackUrl);
    _currentUserPropertiesBatch = BatchData(_engageUrl);
    // The old session's tasks are told to stop before their source is replaced; otherwise they
    // would run on beside the new ones.
    if (_sessionCts) _sessionCts->Cancel();
    _sessionCts.emplace();
    _metadata = std::make_unique<BatchedAnalyticsMetadata>(platform::DateTime::UtcNow());
    _setUserPropertiesCache.clear();
    _unsetUserPropertiesCache.clear();
    const auto session = _sessionCts->Token();
    auto self = shared_from_this();
    TaskExtensions::ForgetQuietly(SendIntegrationEvent(self, session), "BatchedAnalyticsReporter1");
    TaskExtensions::ForgetQuietly(MonitorAndProcessBatches(self, session), "BatchedAnalyticsReporter2");
    TaskExtensions::ForgetQuietly(AutoFlush(self, session), "BatchedAnalyticsReporter3");
}

int64_t BatchedAnalyticsReporter::CurrentTime() { return DateTimeExtension::AsMillisecondsFromEpoch(platform::DateTime::UtcNow()); }

// Set replaces an existing member, so whichever map is appended later wins for a shared name. A
// null map adds nothing.
void BatchedAnalyticsReporter::AppendPropertiesToDictionary(AnalyticsValue& into, const AnyMap* properties) {
    if (!properties) return;
    for (const auto& [key, value] : *properties) into.Set(key, AnalyticsValue::FromObject(value));
}

// Before identification an event is dropped, unlike a user property, which is cached. The check
// stands first so that a dropped event uses up neither an id nor a sequence number.
void BatchedAnalyticsReporter::ReportEvent(const std::string& eventName, const AnyMap* eventProperties,
                                           const AnyMap* superProperties, bool immediate) {
    if (!IsIdentified()) {
        GameLogger::LogDebug("[BatchedAnalyticsReporter] Event " + eventName + " not reported. Not identified");
        return;
    }
    auto properties = AnalyticsValue::Object();
    properties->Set(C::KEY_TOKEN, AnalyticsValue::Of(_projectToken));
    properties->Set(C::KEY_DISTINCT_ID, AnalyticsValue::Of(*_distinctId));
    properties->Set(C::KEY_TIME, AnalyticsValue::Of(CurrentTime()));
    properties->Set(C::KEY_MP_LIB, AnalyticsValue::Of(C::VALUE_CLIENT));
    // The order sets the precedence: event properties override the standard members above, and
    // super properties override both.
    AppendPropertiesToDictionary(*properties, eventProperties);
    AppendPropertiesToDictionary(*properties, superProperties);

    auto record = AnalyticsValue::Object();
    record->Set(C::KEY_EVENT, AnalyticsValue::Of(eventName));
    record->Set(C::KEY_PROPERTIES, std::move(properties));
    record->Set(C::KEY_MP_METADATA, _metadata->GetEventMetadata());
    record->Set(C::KEY_ID, AnalyticsValue::Of(GetEventId()));
    AddEventToBatch(std::move(record), _currentEventsBatch);
    // AddEventToBatch may already have closed a full batch; Flush then sends it from the queue.
    if (immediate) Flush();
}

// Wraps one operation in a profile record. It dereferences the distinct id, so callers check
// IsIdentified first. Each call takes the next number of the profile series and the next stored
// id.
AnalyticsValue::Ptr BatchedAnalyticsReporter::ProfileRecord(const char* operation, AnalyticsValue::Ptr payload) {
    auto record = AnalyticsValue::Object();
    record->Set(operation, std::move(payload));
    record->Set("$token", AnalyticsValue::Of(_projectToken));
    record->Set("$distinct_id", AnalyticsValue::Of(*_distinctId));
    record->Set("$time", AnalyticsValue::Of(CurrentTime()));
    record->Set(C::KEY_MP_METADATA, _metadata->GetPeopleMetadata());
    record->Set(C::KEY_ID, AnalyticsValue::Of(GetUserPropertyId()));
    return record;
}

// Until a user is identified the latest call for a name wins: caching a value also takes back a
// cached unset, and UnsetUserProperty does the reverse, so no name is in both caches.
void BatchedAnalyticsReporter::SetUserProperty(const std::string& propertyName, const std::any& value) {
    if (!IsIdentified()) {
        _setUserPropertiesCache[propertyName] = value;
        std::erase(_unsetUserPropertiesCache, propertyName);
        GameLogger::LogDebug("[BatchedAnalyticsReporter] Property " + propertyName + " cached. Not identified yet.");
        return;
    }
    auto set = AnalyticsValue::Object();
    set->Set(propertyName, AnalyticsValue::FromObject(value));
    AddEventToBatch(ProfileRecord(C::EVT_SET, std::move(set)), _currentUserPropertiesBatch);
}

void BatchedAnalyticsReporter::UnsetUserProperty(const std::string& propertyName) {
    if (!IsIdentified()) {
        _setUserPropertiesCache.erase(propertyName);
        // The names are a plain list, so the search keeps out a second entry, which would later
        // send a second record.
        if (std::find(_unsetUserPropertiesCache.begin(), _unsetUserPropertiesCache.end(), propertyName) ==
            _unsetUserPropertiesCache.end())
            _unsetUserPropertiesCache.push_back(propertyName);
        GameLogger::LogDebug("[BatchedAnalyticsReporter] Try to unset property " + propertyName + " from cache. Not identified yet.");
        return;
    }
    // The payload of an unset is just the property name as a text, where a set carries an object.
    AddEventToBatch(ProfileRecord(C::EVT_UNSET, AnalyticsValue::Of(propertyName)), _currentUserPropertiesBatch);
}

// Takes a new id, announces it, then sends the profile and a plain event. With the id already in
// use, the announcement is skipped but the rest is sent again. An empty id keeps the current one;
// if there is none, the properties are cached and the events dropped.
void BatchedAnalyticsReporter::Identify(const std::string& distinctId, const AnyMap& userProperties, const AnyMap& superProperties) {
    if (!distinctId.empty() && (!_distinctId || *_distinctId != distinctId)) {
        // Has to be set before the report below, which would otherwise be dropped as not
        // identified.
        _distinctId = distinctId;
        AnyMap anon;
        anon["$anon_distinct_id"] = distinctId;
        ReportEvent(C::EVT_IDENTIFY, &anon, nullptr, true);
    }
    AnyMap profile = userProperties;
    // For the profile, a user property wins over a super property of the same name.
    for (const auto& [key, value] : superProperties)
        if (profile.find(key) == profile.end()) profile.emplace(key, std::any(value));
    for (const auto& [key, value] : profile) SetUserProperty(key, value);
    // The immediate flush closes both open batches, so the profile records just made go out with
    // this event.
    ReportEvent("identify_as_event", &userProperties, &superProperties, true);
    TryFlushUserPropertiesFromCache();
}

// Sends what was cached before identification and tells whether there was anything. It does
// nothing, and keeps the caches, while no user is identified.
bool BatchedAnalyticsReporter::TryFlushUserPropertiesFromCache() {
    if (!IsIdentified()) return false;
    const bool cached = !_setUserPropertiesCache.empty() || !_unsetUserPropertiesCache.empty();
    // The cache is emptied before the loop, which walks a separate map, so a later call does not
    // send the same properties again.
    const AnyMap sets = std::exchange(_setUserPropertiesCache, AnyMap());
    for (const auto& [key, value] : sets) SetUserProperty(key, value);
    const auto unsets = std::exchange(_unsetUserPropertiesCache, {});
    for (const auto& name : unsets) UnsetUserProperty(name);
    if (cached) Flush();
    return cached;
}

// Hands out the stored number and stores the one after it: with 41 on the device the event id is
// Event41 and 42 is stored. A missing or unreadable value counts as 0.
std::string BatchedAnalyticsReporter::NextId(const char* key, const char* prefix) {
    int32_t number = 0;
    if (!_deviceStateService->Has(key) || !platform::Parse::TryInt32(_deviceStateService->Get(key), number)) number = 0;
    // The counter wraps rather than overflowing: the service only needs distinct recent ids.
    const int32_t next = number == INT32_MAX ? 0 : number + 1;
    _deviceStateService->Set(key, std::to_string(next));
    return prefix + std::to_string(number);
}

std::string BatchedAnalyticsReporter::GetEventId() { return NextId(C::EVENT_AUTO_INCREMENTING_ID, "Event"); }
std::string BatchedAnalyticsReporter::GetUserPropertyId() { return NextId(C::USER_PROPERTY_AUTO_INCREMENTING_ID, "People"); }

// An absent or unreadable flag, or one stored as false, all count as not sent.
bool BatchedAnalyticsReporter::HasSentIntegrationEvent() {
    if (!_deviceStateService->Has(C::HAS_SENT_INTEGRATION_EVENT)) return false;
    bool flag = false;
    return platform::Parse::TryBool(_deviceStateService->Get(C::HAS_SENT_INTEGRATION_EVENT), flag) && flag;
}

// The batch is one of the two open ones. The record that brings it to MAX_BATCH_SIZE closes it at
// once, so an open batch stays below that size between calls.
void BatchedAnalyticsReporter::AddEventToBatch(AnalyticsValue::Ptr record, BatchData& batch) {
    batch.AddEvent(std::move(record));
    if (batch.Size() >= MAX_BATCH_SIZE) ReportBatch(batch);
}

// Queues a copy and empties the original, which keeps its URL and goes on as the open batch. An
// empty batch is not queued.
void BatchedAnalyticsReporter::ReportBatch(BatchData& batch) {
    if (batch.Size() == 0) return;
    _eventsBatches.push_back(batch);
    batch.Clear();
    if (_keeping.offline) DropOldestBeyondTheBound();
}

// Counts the closed batches in the queue; open batches and sends under way are not included.
size_t BatchedAnalyticsReporter::queuedRecordCount() const {
    size_t count = 0;
    for (const auto& batch : _eventsBatches) count += batch.Size();
    return count;
}

void BatchedAnalyticsReporter::DropOldestBeyondTheBound() {
    size_t count = queuedRecordCount();
    size_t dropped = 0;
    // Whole batches go, never parts of one. With a bound of 100 and batches of 50, 40 and 30, the
    // total of 120 is too much, so the 50 go and 70 stay.
    while (count > MAX_KEPT_RECORDS && !_eventsBatches.empty()) {
        count -= _eventsBatches.front().Size();
        dropped += _eventsBatches.front().Size();
        _eventsBatches.pop_front();
    }
    if (dropped > 0)
        GameLogger::LogWarning("[BatchedAnalyticsReporter] " + std::to_string(dropped) + " of the oldest unsent records dropped: at most " +
                               std::to_string(MAX_KEPT_RECORDS) + " are kept.");
}

void BatchedAnalyticsReporter::Flush() {
    ReportBatch(_currentEventsBatch);
    ReportBatch(_currentUserPropertiesBatch);
    // Without a connection the batches wait in the queue for a later start.
    if (_keeping.offline) return;
    while (!_eventsBatches.empty()) {
        // Taken out of the queue before its send starts, so MonitorAndProcessBatches cannot pick
        // up the same batch.
        BatchData batch = std::move(_eventsBatches.front());
        _eventsBatches.pop_front();
        StartSend(std::move(batch));
    }
}

// Sends run on the token of the whole reporter, not of the session, so a Reset does not cut off
// what its own flush has just started.
void BatchedAnalyticsReporter::StartSend(BatchData batch) {
    TaskExtensions::ForgetQuietly(SendBatch(shared_from_this(), std::move(batch), _disposeCts.Token()), "BatchedAnalyticsReporter4");
}

void BatchedAnalyticsReporter::Reset() {
    // The flush must come first, as Initialize empties the open batches and, online, the queue.
    Flush();
    Initialize();
}

// Later calls return at once. With a file set, the unsent records are written and all sends
// cancelled; without one, sends under way get a limited time to finish.
void BatchedAnalyticsReporter::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // The session's tasks end with it: nothing of the reporter runs on after its owner let it go.
    if (_sessionCts) _sessionCts->Cancel();
    // With no id left, events reported from now on are dropped.
    _distinctId.reset();
    if (!_keeping.file.empty()) {
        // Whatever has not been answered yet goes to the next start rather than racing the end of
        // the process; a record that was on the wire may so arrive twice, under its own id, and
        // the ingestion service takes it once.
        WriteKept();
        // Cancelled after the writing, because a send that ends takes itself out of _unanswered
        // and WriteKept would miss its batch.
        _disposeCts.Cancel();
        return;
    }
    // The final flush has just started its sends ("session end" among them): they get a bounded
    // wait, then whatever still runs is cancelled.
    if (_sendsInFlight > 0) _disposeCts.CancelAfter(DISPOSE_SEND_WAIT_SECONDS);
    else _disposeCts.Cancel();
}

// Posts one batch as a JSON array. The shared pointer keeps the reporter alive while the coroutine
// is suspended, since its members are used again after the answer.
Task<> BatchedAnalyticsReporter::SendBatch(std::shared_ptr<BatchedAnalyticsReporter> self, BatchData batch,
                                           CancellationToken cancellation) {
    if (batch.Size() == 0) co_return;
    InFlight counted(self->_sendsInFlight);
    const uint64_t send = self->_nextSend++;
    // A copy stays here until the send ends, so that WriteKept can save a batch still on the wire.
    // The number tells the sends apart.
    self->_unanswered.emplace(send, batch);
    std::string json;
    AnalyticsValue::Of(batch.Events())->Write(json);
    GameLogger::LogTrace("[" + std::string(OWNER) + "]: Reporting batch with " + std::to_string(batch.Size()) + " events: \n" +
                         "Sending " + std::to_string(batch.Size()) + " events to " + batch.URL() + ":" + "\n" + json);
    std::exception_ptr failure;
    try {
        // The answer is not looked at: a batch that finally fails is dropped.
        auto answer = co_await self->_httpRequestSystem->SendRequest(batch.URL(), json, OWNER, cancellation);
        static_cast<void>(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after an answer, a failure and a cancellation alike, as the exception was caught
    // above. Leaving the entry would have WriteKept save a batch that is done with.
    self->_unanswered.erase(send);
    // A cancellation is an expected end and is not logged.
    if (!failure || platform::IsCancellation(failure)) co_return;
    const auto error = platform::ToException(failure);
    GameLogger::LogWarning(std::string(error->TypeName()));
    GameLogger::LogWarning(error->Message());
    GameLogger::LogWarning(error->StackTrace());
}

// Works off the queue one batch per turn and waits for each answer before it takes the next.
// Offline it just passes the frames and leaves the queue alone.
Task<> BatchedAnalyticsReporter::MonitorAndProcessBatches(std::shared_ptr<BatchedAnalyticsReporter> self, CancellationToken session) {
    while (!session.IsCancellationRequested()) {
        if (!self->_keeping.offline && !self->_eventsBatches.empty()) {
            BatchData batch = std::move(self->_eventsBatches.front());
            self->_eventsBatches.pop_front();
            // Uses the reporter's token, so a batch already taken from the queue is not lost when
            // the session ends in the middle of its send.
            co_await SendBatch(self, std::move(batch), self->_disposeCts.Token());
        }
        co_await platform::NextFrame(session);
    }
}

Task<> BatchedAnalyticsReporter::AutoFlush(std::shared_ptr<BatchedAnalyticsReporter> self, CancellationToken session) {
    while (!session.IsCancellationRequested()) {
        co_await platform::Delay(AUTO_FLUSH_SECONDS, platform::DelayType::Scaled, session);
        // The session can end during the delay, and the open batches then belong to the next one,
        // which has an AutoFlush of its own.
        if (session.IsCancellationRequested()) co_return;
        self->Flush();
    }
}

// Builds the body by hand as {"event":"Integration","properties":{...}}, with the project token
// also serving as the distinct id. The extra properties go in unescaped before the closing braces,
// so they must be empty or start with a comma and be valid JSON members.
std::string BatchedAnalyticsReporter::IntegrationBody(const std::string& extraProperties) const {
    // Compact, as the integration project expects it. The tokens are settings of plain hex digits;
    // they are escaped all the same, so no setting can break the body.
    auto text = [](const std::string& value) { return "\"" + AnalyticsValue::SanitizeStringForJson(value) + "\""; };
    return std::string("{\"") + C::KEY_EVENT + "\":" + text(C::HTTP_EVT_INTEGRATION) + ",\"" + C::KEY_PROPERTIES + "\":{\"" +
           C::KEY_TOKEN + "\":" + text(_integrationToken) + ",\"" + C::REQUEST_FIELD_DEV_X + "\":true,\"" + C::KEY_MP_LIB +
           "\":" + text(C::VALUE_INTEGRATION_LIB) + ",\"" + C::KEY_LIB_VERSION + "\":" + text(C::VALUE_LIB_VERSION) + ",\"" +
           C::REQUEST_FIELD_PROJECT_TOKEN + "\":" + text(_projectToken) + ",\"" + C::REQUEST_FIELD_DISTINCT_ID +
           "\":" + text(_projectToken) + extraProperties + "}}";
}

// Sends the event until one attempt succeeds, after which the device flag stops later sessions. It
// uses the session's token, so a Reset cancels an attempt still under way.
Task<> BatchedAnalyticsReporter::SendIntegrationEvent(std::shared_ptr<BatchedAnalyticsReporter> self, CancellationToken session) {
    if (self->_keeping.offline || self->HasSentIntegrationEvent()) co_return;
    const std::string body = self->IntegrationBody();
    bool success = false;
    std::exception_ptr failure;
    try {
        auto answer = co_await self->_httpRequestSystem->SendRequest(self->_trackUrl, body, OWNER, session);
        // The first element of the answer tells whether the request succeeded; a request that
        // fails without throwing also leaves the flag unset.
        success = std::get<0>(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    // A failure leaves the flag unset: the next session tries again.
    if (failure && !platform::IsCancellation(failure))
        GameLogger::LogWarning("[BatchedAnalyticsReporter] Integration not sent: " + platform::ToException(failure)->ToString());
    if (success) self->_deviceStateService->Set(C::HAS_SENT_INTEGRATION_EVENT, "True");
}

namespace {

// These names are the format of the kept file. If one is changed, LoadKept rejects a file written
// under the old name and deletes it.
constexpr const char* KEPT_ENDPOINT = "endpoint";
constexpr const char* KEPT_RECORDS = "records";
constexpr const char* KEPT_TRACK = "track";
constexpr const char* KEPT_ENGAGE = "engage";

}  // namespace

// Saves unsent records as a list of objects, each with an endpoint name and its records. The
// batches are gathered as pointers into the reporter's own containers, so those must not change
// before the list is built.
void BatchedAnalyticsReporter::WriteKept() {
    // Oldest first: the unanswered sends, the queue, then whatever is still open.
    std::vector<const BatchData*> batches;
    for (const auto& [send, batch] : _unanswered) batches.push_back(&batch);
    for (const auto& batch : _eventsBatches) batches.push_back(&batch);
    batches.push_back(&_currentEventsBatch);
    batches.push_back(&_currentUserPropertiesBatch);
    size_t count = 0;
    for (const auto* batch : batches) count += batch->Size();
    auto kept = AnalyticsValue::Array();
    for (const auto* batch : batches) {
        if (batch->Size() == 0) continue;
        // The newest records are the ones kept when there are too many.
        if (count > MAX_KEPT_RECORDS) {
            count -= batch->Size();
            continue;
        }
        auto entry = AnalyticsValue::Object();
        // A short name is stored in place of the URL, so the next start sends the records to the
        // endpoints it is set up with then.
        entry->Set(KEPT_ENDPOINT, AnalyticsValue::Of(std::string(batch->URL() == _engageUrl ? KEPT_ENGAGE : KEPT_TRACK)));
        entry->Set(KEPT_RECORDS, AnalyticsValue::Of(batch->Events()));
        kept->Add(std::move(entry));
    }
    try {
        // On the writer's thread, as the profile is: a close does not wait for the device. A failed
        // write is logged there and leaves the file as it was, to be tried again.
        auto& writer = platform::FileWriter::Shared();
        std::filesystem::path part = _keeping.file;
        part += ".part";
        // With nothing unsent, an older file has to go, or the next start would load records that
        // were already sent.
        if (kept->Count() == 0) {
            writer.Remove(_keeping.file, part);
            return;
        }
        std::string text;
        kept->Write(text);
        writer.Write(_keeping.file, part, std::vector<uint8_t>(text.begin(), text.end()));
    } catch (const platform::Exception& e) {
        // The error ends here, so Dispose still goes on to cancel the sends.
        GameLogger::LogWarning("[BatchedAnalyticsReporter] Unsent records not kept: " + e.Message());
    }
}

// Puts the batches of the last start back into the queue. The file is taken as a whole or not at
// all: one bad entry throws, and nothing from it is queued.
void BatchedAnalyticsReporter::LoadKept() {
    if (_keeping.file.empty()) return;
    // A reporter of this process may have handed it to the writer just before.
    platform::FileWriter::Shared().Wait(_keeping.file);
    if (!platform::File::EntryExists(_keeping.file)) return;
    // The file stays until the close replaces it with whatever is unsent then: a start that ends
    // without that write (killed, or a full disk) leaves these batches for the next start, and the
    // ingestion service takes a record sent twice once.
    std::deque<BatchData> loaded;
    try {
        const std::string text = platform::StoredFile::ReadAllText(_keeping.file, MAX_KEPT_FILE_BYTES);
        const auto kept = AnalyticsValueReader::Deserialize(text);
        // The reader gives a null pointer for a list that breaks off, such as a file cut short, so
        // the pointer is tested before the kind.
        if (!kept || !kept->IsArray()) throw platform::FormatException("not a list of batches");
        size_t count = 0;
        for (const auto& entry : kept->Values()) {
            AnalyticsValue::Ptr endpoint;
            AnalyticsValue::Ptr records;
            if (!entry || !entry->IsObject() || !entry->TryGetValue(KEPT_ENDPOINT, endpoint) || !endpoint ||
                !entry->TryGetValue(KEPT_RECORDS, records) || !records || !records->IsArray())
                throw platform::FormatException("a batch without its endpoint or records");
            const std::string name = endpoint->AsString();
            if (name != KEPT_TRACK && name != KEPT_ENGAGE) throw platform::FormatException("an unknown endpoint");
            BatchData batch(name == KEPT_ENGAGE ? _engageUrl : _trackUrl);
            for (const auto& record : records->Values()) {
                if (!record || !record->IsObject()) throw platform::FormatException("a record that is no object");
                // WriteKept stays within both limits, so a file beyond them is rejected. The count
                // runs across all batches, while the size is that of the current one.
                if (batch.Size() >= MAX_BATCH_SIZE || ++count > MAX_KEPT_RECORDS)
                    throw platform::FormatException("more records than a batch or the file may hold");
                batch.AddEvent(record);
            }
            if (batch.Size() > 0) loaded.push_back(std::move(batch));
        }
    } catch (const platform::Exception& e) {
        // The message can repeat text from the file, such as an unknown kind name, so it is quoted
        // for the log.
        GameLogger::LogWarning("[BatchedAnalyticsReporter] Kept records unreadable, dropped: " + platform::LogText::Quote(e.Message()));
        // Batches read before the bad entry are given up too.
        loaded.clear();
        try {
            // Without the removal, the same unreadable file would be met again at the next start.
            platform::File::Delete(_keeping.file);
        } catch (const platform::Exception& removal) {
            GameLogger::LogWarning("[BatchedAnalyticsReporter] Kept records not removed: " + removal.Message());
        }
    }
    // Pushing to the front from last to first keeps the order: for A and B, B goes in first and
    // then A before it. Both end up ahead of anything queued since the start, so the oldest
    // records go out first.
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) _eventsBatches.push_front(std::move(*it));
}

}  // namespace quorvex
