/*
 * Ends a transfer at most once and reports its progress on the way. Finish stores the outcome,
 * marks the transfer Done and returns the step that wakes the awaiting caller; Complete runs that
 * step at once. Abandon drops the caller without waking it.
 */
#include "platform/web/WebTransfer.h"

#include "platform/core/EnumNames.h"
#include "platform/log/Log.h"

namespace platform {

constexpr auto kWebRequestResultNames = MakeEnumNames<WebRequestResult>({
    {WebRequestResult::InProgress, "InProgress"}, {WebRequestResult::Success, "Success"},
    {WebRequestResult::ConnectionError, "ConnectionError"}, {WebRequestResult::ProtocolError, "ProtocolError"},
    {WebRequestResult::DataProcessingError, "DataProcessingError"}
});

const char* WebRequestResultName(WebRequestResult result) { return kWebRequestResultNames.NameOr(result, "Unknown").data(); }

WebTransferOutcome BodyLimitExceeded(uint64_t limit, int64_t responseCode, std::vector<WebHeader> responseHeaders) {
    WebTransferOutcome outcome;
    outcome.result = WebRequestResult::DataProcessingError;
    outcome.responseCode = responseCode;
    outcome.error = "Response body exceeds the limit of " + std::to_string(limit) + " bytes";
    outcome.responseHeaders = std::move(responseHeaders);
    return outcome;
}

void WebTransfer::ReportProgress(uint64_t receivedBytes, uint64_t totalBytes) {
    if (IsDone() || (receivedBytes == received && totalBytes == total)) return;
    received = receivedBytes;
    total = totalBytes;
    if (!onProgress) return;
    // An exception from the caller's callback is logged here, so it does not unwind into the
    // transport.
    try {
        onProgress(received, total);
    } catch (...) {
        Log::LogException(std::current_exception());
    }
}

void WebTransfer::Complete(WebTransferOutcome result) {
    if (auto resume = Finish(std::move(result))) resume();
}

std::function<void()> WebTransfer::Finish(WebTransferOutcome result) {
    if (IsDone()) return {};
    if (!keepBody) result.body.clear();
    // Outcome and state are in place before the resumption step exists, so a woken caller finds
    // the final result.
    outcome = std::move(result);
    state = WebRequestState::Done;
    cancelRegistration.Dispose();
    onProgress = nullptr;
    auto source = std::move(completion);
    if (!source) return {};
    // Holds only the source and a copy of the flag, so it can run after the transfer is gone.
    return [source, canceled = canceledByToken] {
        if (canceled) source->TrySetCanceled();
        else source->TrySetResult();
    };
}

void WebTransfer::Abandon() {
    cancelRegistration.Release();
    onProgress = nullptr;
    completion.reset();
}

}  // namespace platform
