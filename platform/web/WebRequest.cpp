/*
 * Builds HTTP requests and drives each through one transfer object that it shares with the
 * process-wide transport. Setters write to that object while it is Initial; Begin moves it to
 * Queued, hands it to the transport and returns a task that the transfer's completion ends. The
 * Await forms send through Begin, or join a transfer already sent through Follow, then turn the
 * stored outcome into a value or an exception. Abort and Dispose resume the awaiting caller inside
 * their own call, while a token that fires during the transfer leaves this to the next Deliveries
 * step.
 */
#include "platform/web/WebRequest.h"

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/log/Guarded.h"
#include "platform/runtime/MainThread.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/CurlTransport.h"
#include "platform/web/WebRequestException.h"

namespace platform {
namespace {

std::mutex transportMutex;
std::shared_ptr<IWebTransport>& TransportSlot() {
    // Allocated once and not deleted, so the slot still exists for a request that ends during
    // static destruction.
    static auto* slot = new std::shared_ptr<IWebTransport>();
    return *slot;
}

WebTransferOutcome Aborted() {
    WebTransferOutcome outcome;
    outcome.result = WebRequestResult::ConnectionError;
    outcome.error = "Request aborted";
    return outcome;
}

// Ends a running transfer as aborted; gives the step that resumes its awaiting caller.
std::function<void()> AbortTransfer(const std::shared_ptr<WebTransfer>& transfer) {
    if (transfer->IsDone()) return {};
    // An Initial transfer was not handed to a transport, so there is nothing to cancel there; it
    // still becomes Done below and can no longer be sent.
    if (transfer->state != WebRequestState::Initial) {
        if (auto transport = WebRequest::Transport()) transport->Cancel(transfer);
    }
    return transfer->Finish(Aborted());
}

void AbortTransferNow(const std::shared_ptr<WebTransfer>& transfer) {
    if (auto resume = AbortTransfer(transfer)) resume();
}

// Resumptions held back from token callbacks: Cancel() never resumes a coroutine inside its own
// call (it may stand in its owner's Dispose), so they run at the next Deliveries step.
class HeldResumptions {
public:
    HeldResumptions() : _hook(Runtime::Current().AddFrameHook(FrameHook::Deliveries, [this] { RunAll(); })) {}
    void Add(std::function<void()> resume) { _held.push_back(std::move(resume)); }

private:
    void RunAll() {
        // Taking the whole list first lets a resumed caller add further resumptions without
        // disturbing this loop; those wait for a later step.
        auto held = std::exchange(_held, {});
        for (auto& resume : held) RunGuarded(resume);
    }
    std::vector<std::function<void()>> _held;
    Subscription _hook;
};

void ResumeAtNextDelivery(std::function<void()> resume) {
    // Without a runtime the awaiting frames are gone already.
    auto* runtime = Runtime::TryCurrent();
    if (resume && runtime) runtime->Module<HeldResumptions>().Add(std::move(resume));
}

Task<> Begin(const std::shared_ptr<WebTransfer>& transfer, WebTransfer::ProgressCallback progress,
             const CancellationToken& token) {
    if (transfer->state != WebRequestState::Initial)
        throw InvalidOperationException("The request has already been sent.");
#ifndef NDEBUG
    if (!MainThread::IsMainThread()) throw InvalidOperationException("Web requests are sent from the main thread.");
#endif
    auto completion = std::make_shared<TaskCompletionSource<>>();
    // The task is taken and the source stored before anything can end the transfer, because Finish
    // moves the source out. With a token that is already cancelled, the task returned below has
    // therefore already ended as Canceled.
    auto task = completion->GetTask();
    transfer->completion = completion;
    transfer->onProgress = std::move(progress);
    if (token.IsCancellationRequested()) {
        transfer->canceledByToken = true;
        transfer->Complete(Aborted());
        return task;
    }
    // Queued has to be set before Start, since MarkProcessing only advances a Queued transfer.
    transfer->state = WebRequestState::Queued;
    // The registration is stored in the transfer itself, so a strong pointer in its callback would
    // form a cycle that keeps both alive.
    std::weak_ptr<WebTransfer> weak = transfer;
    if (token.CanBeCanceled()) {
        transfer->cancelRegistration = token.Register([weak] {
            auto t = weak.lock();
            if (!t || t->IsDone()) return;
            // Set before the abort because Finish copies the flag into the resumption step, which
            // then cancels the task instead of completing it.
            t->canceledByToken = true;
            ResumeAtNextDelivery(AbortTransfer(t));
        });
    }
    WebRequest::Transport()->Start(transfer);
    return task;
}

// Waits for a transfer that another call already sent, aborting it if this caller's token fires.
Task<> Follow(std::shared_ptr<WebTransfer> transfer, CancellationToken token) {
    if (transfer->IsDone()) co_return;
    if (token.IsCancellationRequested()) {
        AbortTransferNow(transfer);
        throw TaskCanceledException();
    }
    // A source of its own lets this wait end as Canceled for this caller's token, while the
    // sender's task ends through the transfer's source.
    auto done = std::make_shared<TaskCompletionSource<>>();
    Subscription watch;
    if (token.CanBeCanceled()) {
        watch = token.Register([transfer, done] {
            // Held first so that it runs first: the abort's step completes the sender's task,
            // whose callback would otherwise end this wait with a plain result before the
            // cancellation.
            ResumeAtNextDelivery([done] { done->TrySetCanceled(); });
            ResumeAtNextDelivery(AbortTransfer(transfer));
        });
    }
    auto previous = transfer->completion;
    if (previous) {
        previous->GetTask().OnCompleted([done] { done->TrySetResult(); });
    } else {
        done->TrySetResult();
    }
    co_await done->GetTask();
}

Task<> Completion(const std::shared_ptr<WebTransfer>& transfer, const CancellationToken& token) {
    if (transfer->state == WebRequestState::Initial) return Begin(transfer, nullptr, token);
    return Follow(transfer, token);
}

Task<std::vector<uint8_t>> BodyOf(std::shared_ptr<WebTransfer> transfer, CancellationToken token) {
    co_await Completion(transfer, token);
    const auto& outcome = transfer->outcome;
    if (outcome.result != WebRequestResult::Success)
        throw WebRequestException(outcome.error, outcome.responseCode, outcome.result, outcome.isTimeout);
    co_return outcome.body;
}

Task<> ResponseOf(std::shared_ptr<WebTransfer> transfer, CancellationToken token) {
    co_await Completion(transfer, token);
    const auto& outcome = transfer->outcome;
    // ProtocolError and DataProcessingError pass without a throw; the caller reads them from
    // result().
    if (outcome.result == WebRequestResult::ConnectionError)
        throw WebRequestException(outcome.error, outcome.responseCode, outcome.result, outcome.isTimeout);
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url) : _transfer(std::make_shared<WebTransfer>()) {
    _transfer->method = std::move(method);
    _transfer->url = std::move(url);
}

WebRequest WebRequest::Get(std::string url) { return WebRequest("GET", std::move(url)); }

WebRequest WebRequest::Head(std::string url) {
    WebRequest request("HEAD", std::move(url));
    request._transfer->keepBody = false;
    return request;
}

WebRequest WebRequest::Post(std::string url, std::vector<uint8_t> body, std::string contentType) {
    WebRequest request("POST", std::move(url));
    request._transfer->body = std::move(body);
    if (!contentType.empty()) request.SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

WebRequest WebRequest::Post(std::string url, std::string_view body, std::string contentType) {
    return Post(std::move(url), std::vector<uint8_t>(body.begin(), body.end()), std::move(contentType));
}

WebRequest WebRequest::Put(std::string url, std::vector<uint8_t> body) {
    WebRequest request("PUT", std::move(url));
    request._transfer->body = std::move(body);
    return request;
}

WebRequest WebRequest::Put(std::string url, std::string_view body) {
    return Put(std::move(url), std::vector<uint8_t>(body.begin(), body.end()));
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // The running transfer is aborted before its pointer is replaced, or it would run on with
        // no request left to stop it. The self check keeps a request from aborting its own
        // transfer.
        Dispose();
        _transfer = std::move(other._transfer);
    }
    return *this;
}

WebRequest::~WebRequest() { Dispose(); }

// Called first by the setters: after Begin the transport works from the same object, so a change
// could reach a transfer already under way.
void WebRequest::RequireUnsent() const {
    if (_transfer->state != WebRequestState::Initial)
        throw InvalidOperationException("The request has already been sent.");
}

void WebRequest::SetTimeout(int32_t seconds) {
    RequireUnsent();
    if (seconds < 0) throw ArgumentOutOfRangeException("seconds", "The timeout cannot be negative.");
    _transfer->timeoutSeconds = seconds;
}

void WebRequest::SetDisableCache(bool value) {
    RequireUnsent();
    _transfer->disableCache = value;
}

void WebRequest::SetDownloadHandler(bool present) {
    RequireUnsent();
    _transfer->keepBody = present;
}

void WebRequest::SetMaxBodyBytes(uint64_t bytes) {
    RequireUnsent();
    _transfer->maxBodyBytes = bytes;
}

void WebRequest::SetLimits(const WebLimits& limits) {
    // The timeout goes first because it can be refused: with -1 seconds it throws and the size
    // limit stays as it was. The WebLimits defaults give 10 seconds and 1 << 20 = 1048576 bytes.
    SetTimeout(limits.timeoutSeconds);
    SetMaxBodyBytes(limits.maxBodyBytes);
}

void WebRequest::SetUploadBody(std::vector<uint8_t> body) {
    RequireUnsent();
    _transfer->body = std::move(body);
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    RequireUnsent();
    if (name.empty()) throw ArgumentException("A header needs a name.", "name");
    // A line break in either part would end the header line early and start another, so name and
    // value are checked together.
    for (char c : name + value) {
        if (c == '\r' || c == '\n' || c == '\0') throw ArgumentException("Header names and values cannot hold line breaks.", "name");
    }
    // A colon ends the name in a header line, so "X:Id" is refused as a name while the same text
    // is accepted as a value.
    for (char c : name) {
        if (c == ':' || c == ' ') throw ArgumentException("Invalid header name '" + name + "'.", "name");
    }
    SetHeader(_transfer->headers, std::move(name), std::move(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    return FindHeader(_transfer->headers, name);
}

Task<> WebRequest::SendWebRequest(CancellationToken token) { return Begin(_transfer, nullptr, token); }

Task<> WebRequest::SendWebRequest(ProgressCallback progress, CancellationToken token) {
    return Begin(_transfer, std::move(progress), token);
}

Task<std::vector<uint8_t>> WebRequest::AwaitBodyBytes(CancellationToken token) { return BodyOf(_transfer, token); }

Task<> WebRequest::AwaitResponse(CancellationToken token) { return ResponseOf(_transfer, token); }

void WebRequest::Abort() {
    if (_transfer) AbortTransferNow(_transfer);
}

void WebRequest::Dispose() {
    // Unlike Abort, this leaves an unsent request Initial; a moved-from request has no transfer
    // and is skipped.
    if (_transfer && _transfer->state != WebRequestState::Initial) AbortTransferNow(_transfer);
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    return FindHeader(_transfer->outcome.responseHeaders, name);
}

std::string WebRequest::bodyText() const {
    const auto& body = _transfer->outcome.body;
    return std::string(body.begin(), body.end());
}

float WebRequest::downloadProgress() const {
    if (_transfer->IsDone()) return 1.0f;
    if (_transfer->total == 0) return 0.0f;
    // Divides as double, since a float cannot hold every byte count above 2^24; 256 of 1024 bytes
    // gives 0.25.
    return static_cast<float>(static_cast<double>(_transfer->received) / static_cast<double>(_transfer->total));
}

std::shared_ptr<IWebTransport> WebRequest::Transport() {
    std::lock_guard lock(transportMutex);
    auto& slot = TransportSlot();
    // Created on first use, and again after SetTransport was given null. Callers get their own
    // shared pointer, so the transport they hold outlives a replacement.
    if (!slot) slot = std::make_shared<CurlTransport>();
    return slot;
}

void WebRequest::SetTransport(std::shared_ptr<IWebTransport> transport) {
    std::lock_guard lock(transportMutex);
    TransportSlot() = std::move(transport);
}

}  // namespace platform
