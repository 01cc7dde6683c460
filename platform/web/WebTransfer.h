#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/web/WebHeader.h"

namespace platform {

enum class WebRequestState : uint8_t { Initial, Queued, Processing, Done };

enum class WebRequestResult : uint8_t { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

const char* WebRequestResultName(WebRequestResult result);

// What a transport reports when a transfer ends.
struct WebTransferOutcome {
    WebRequestResult result = WebRequestResult::InProgress;
    int64_t responseCode = 0;
    std::string error;
    bool isTimeout = false;
    std::vector<WebHeader> responseHeaders;
    std::vector<uint8_t> body;
};

// How a transport ends a transfer whose body passed maxBodyBytes: DataProcessingError
// "Response body exceeds the limit of {limit} bytes", with no body.
WebTransferOutcome BodyLimitExceeded(uint64_t limit, int64_t responseCode, std::vector<WebHeader> responseHeaders);

// One request as the transport sees it: what to send, and what came back so far. Shared by the
// request object and the transport, touched only on the main thread.
class WebTransfer {
public:
    using ProgressCallback = std::function<void(uint64_t received, uint64_t total)>;

    std::string method;
    std::string url;
    std::vector<WebHeader> headers;
    std::vector<uint8_t> body;
    int32_t timeoutSeconds = 0;
    bool disableCache = false;
    bool keepBody = true;
    // 0 for none. A body that grows past it ends the transfer there, and a declared length above
    // it is refused before any of the body is read; see BodyLimitExceeded.
    uint64_t maxBodyBytes = 0;

    WebRequestState state = WebRequestState::Initial;
    uint64_t received = 0;
    uint64_t total = 0;
    WebTransferOutcome outcome;

    // Transport side: the transfer went on the wire.
    void MarkProcessing() {
        if (state == WebRequestState::Queued) state = WebRequestState::Processing;
    }
    // Transport side: (received, total) changed; total is 0 while unknown.
    void ReportProgress(uint64_t receivedBytes, uint64_t totalBytes);
    // Ends the transfer once; later calls do nothing. Resumes the awaiting caller inside the call.
    void Complete(WebTransferOutcome result);
    // Ends the transfer as Complete does, but hands back the step that resumes the awaiting caller
    // (empty when nobody awaits), for a caller that must not resume it from where it stands.
    std::function<void()> Finish(WebTransferOutcome result);
    // The runtime that would have resumed the caller is gone: forget the caller without a word.
    void Abandon();

    bool IsDone() const { return state == WebRequestState::Done; }

    // Request side.
    ProgressCallback onProgress;
    std::shared_ptr<TaskCompletionSource<>> completion;
    bool canceledByToken = false;
    Subscription cancelRegistration;
};

}  // namespace platform
