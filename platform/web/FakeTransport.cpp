/*
 * Stands in for the network: Start records the request, picks its scripted answer and queues it,
 * and Poll counts the frames down and delivers what is due. It uses the same DeliveryHook as the
 * real transport, so answers come in the same step of the frame. Nothing is delivered inside
 * Start, even for a URL without a script.
 */
#include "platform/web/FakeTransport.h"

#include <algorithm>

namespace platform {
namespace {

// Builds the error text in the form of a real status line: 404 gives "HTTP/1.1 404 Not Found", and
// a status not listed, such as 418, gives "HTTP/1.1 418".
std::string StatusLine(int64_t status) {
    const char* reason = "";
    switch (status) {
        case 400: reason = " Bad Request"; break;
        case 401: reason = " Unauthorized"; break;
        case 403: reason = " Forbidden"; break;
        case 404: reason = " Not Found"; break;
        case 409: reason = " Conflict"; break;
        case 500: reason = " Internal Server Error"; break;
        case 502: reason = " Bad Gateway"; break;
        case 503: reason = " Service Unavailable"; break;
        default: break;
    }
    return "HTTP/1.1 " + std::to_string(status) + reason;
}

}  // namespace

FakeTransport::FakeTransport()
    : _hook([this] { Poll(); },
            [this] {
                for (auto& p : _pending) p.transfer->Abandon();
                _pending.clear();
            }) {}

void FakeTransport::Script(std::string method, std::string url, Response response) {
    _scripts[{std::move(method), std::move(url)}].push_back(std::move(response));
}

void FakeTransport::Start(std::shared_ptr<WebTransfer> transfer) {
    _hook.EnsureAttached();
    _sent.push_back({transfer->method, transfer->url, transfer->headers,
                     std::string(transfer->body.begin(), transfer->body.end()), transfer->timeoutSeconds,
                     transfer->disableCache});
    Response response;
    auto it = _scripts.find({transfer->method, transfer->url});
    if (it == _scripts.end() || it->second.empty()) {
        response.connectionError = "Cannot connect to destination host";
    } else {
        response = it->second.front();
        // The last answer is never removed: with A and B scripted, three starts get A, B and B.
        if (it->second.size() > 1) it->second.pop_front();
    }
    // A delay of 0 or less is raised to 1, so the answer waits for the next Poll; a delay of 3
    // arrives on the third.
    _pending.push_back({std::move(transfer), response, std::max<int32_t>(response.delayFrames, 1)});
}

void FakeTransport::Cancel(const std::shared_ptr<WebTransfer>& transfer) {
    std::erase_if(_pending, [&](const Pending& p) { return p.transfer == transfer; });
}

void FakeTransport::Poll() {
    // Due entries leave _pending before any Complete runs, so a callback may start or cancel
    // transfers without upsetting a loop over that list.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        it->transfer->MarkProcessing();
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) {
        WebTransferOutcome outcome;
        const auto& r = p.response;
        // A scripted connection error wins over status and body, which are then ignored.
        if (!r.connectionError.empty()) {
            outcome.result = WebRequestResult::ConnectionError;
            outcome.error = r.connectionError;
            outcome.isTimeout = r.isTimeout;
        } else if (const uint64_t limit = p.transfer->maxBodyBytes; limit > 0 && r.body.size() > limit) {
            outcome = BodyLimitExceeded(limit, r.status, r.headers);
        } else {
            outcome.responseCode = r.status;
            outcome.responseHeaders = r.headers;
            outcome.body.assign(r.body.begin(), r.body.end());
            outcome.result = r.status >= 400 ? WebRequestResult::ProtocolError : WebRequestResult::Success;
            if (r.status >= 400) outcome.error = StatusLine(r.status);
            p.transfer->ReportProgress(r.body.size(), r.body.size());
        }
        p.transfer->Complete(std::move(outcome));
    }
}

}  // namespace platform
