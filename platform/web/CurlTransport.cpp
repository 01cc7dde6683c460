/*
 * Runs HTTP transfers on one libcurl multi handle without blocking the frame. Start builds an easy
 * handle and an Active record for a transfer; Poll lets libcurl move data, during which the
 * callbacks fill that record, and then passes progress and results on to the transfer. Poll
 * reports only after curl_multi_perform has returned, because handles must not be added or removed
 * from inside libcurl's callbacks. Release takes a record's libcurl parts down and has to run
 * before the record is destroyed.
 */
#include "platform/web/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "platform/Exceptions.h"
#include "platform/log/Log.h"

namespace platform {

struct CurlTransport::Active {
    std::shared_ptr<WebTransfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string statusLine;
    std::vector<WebHeader> responseHeaders;
    std::vector<uint8_t> body;
    // Stays at or below the request body's size, so the subtraction in OnRead cannot wrap.
    size_t uploadOffset = 0;
    uint64_t received = 0;
    uint64_t total = 0;
    // Counts the body bytes OnWrite accepts, kept or not, so the limit also holds for a transfer
    // that does not keep its body.
    uint64_t written = 0;
    bool finished = false;
    bool overLimit = false;
};

namespace {

size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* active = static_cast<CurlTransport::Active*>(user);
    const size_t bytes = size * count;
    const uint64_t limit = active->transfer->maxBodyBytes;
    // A limit of 0 means none, and a body of exactly the limit passes: with a limit of 1000 and
    // 900 written, a piece of 100 is taken and one of 101 stops the transfer.
    if (limit > 0 && active->written + bytes > limit) {
        // Any count but the one given makes libcurl stop the transfer here.
        active->overLimit = true;
        return 0;
    }
    active->written += bytes;
    if (active->transfer->keepBody) active->body.insert(active->body.end(), data, data + bytes);
    return bytes;
}

// Reads the digits after the first space, so "HTTP/1.1 404 Not Found" gives 404. A line without a
// space, or without digits after it, gives 0.
int64_t StatusOf(std::string_view statusLine) {
    auto space = statusLine.find(' ');
    if (space == std::string_view::npos) return 0;
    int64_t code = 0;
    for (size_t i = space + 1; i < statusLine.size() && statusLine[i] >= '0' && statusLine[i] <= '9'; ++i)
        code = code * 10 + (statusLine[i] - '0');
    return code;
}

// A redirect or an interim answer carries no body of its own, so only the final one is held to the limit.
bool DeclaresTooLong(const CurlTransport::Active& active, std::string_view name, std::string_view value) {
    const uint64_t limit = active.transfer->maxBodyBytes;
    // The answer to a HEAD request may declare the length of a body that is never sent, so its
    // length is not held to the limit.
    if (limit == 0 || active.transfer->method == "HEAD" || !HeaderNameEquals(name, "Content-Length")) return false;
    const int64_t status = StatusOf(active.statusLine);
    if (status < 200 || (status >= 300 && status < 400)) return false;
    uint64_t length = 0;
    for (char c : value) {
        // A value that is not a plain number is not judged here; OnWrite still counts the bytes as
        // they arrive.
        if (c < '0' || c > '9') return false;
        // Checked before multiplying, so that ten times the length plus a digit of up to 9 always
        // fits in 64 bits. A longer number counts as too long.
        if (length > (UINT64_MAX - 9) / 10) return true;
        length = length * 10 + static_cast<uint64_t>(c - '0');
    }
    return length > limit;
}

std::string Trimmed(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == '\r' || text[end - 1] == '\n' || text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    return std::string(text.substr(begin, end - begin));
}

// libcurl passes one header line per call. The status line comes first and is stored, which
// DeclaresTooLong relies on when a Content-Length follows. The blank line that ends the headers
// has no colon and is passed over.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* active = static_cast<CurlTransport::Active*>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // Each response of a redirect chain starts over; the last one is the answer.
        active->statusLine = Trimmed(line);
        active->responseHeaders.clear();
        return bytes;
    }
    auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        WebHeader header{Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1))};
        if (DeclaresTooLong(*active, header.name, header.value)) {
            active->overLimit = true;
            return 0;
        }
        active->responseHeaders.push_back(std::move(header));
    }
    return bytes;
}

// Hands out the PUT body piece by piece, and a return of 0 tells libcurl that it has ended. With a
// body of 20000 bytes and room for 16384, the calls return 16384, 3616 and then 0.
size_t OnRead(char* buffer, size_t size, size_t count, void* user) {
    auto* active = static_cast<CurlTransport::Active*>(user);
    const auto& body = active->transfer->body;
    const size_t room = size * count;
    const size_t left = body.size() - active->uploadOffset;
    const size_t bytes = std::min(room, left);
    if (bytes > 0) std::memcpy(buffer, body.data() + active->uploadOffset, bytes);
    active->uploadOffset += bytes;
    return bytes;
}

// Only stores the counts, since this runs inside curl_multi_perform; Poll reports them later. The
// total is 0 while the size is unknown, and a return other than 0 would abort the transfer.
int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* active = static_cast<CurlTransport::Active*>(user);
    active->received = static_cast<uint64_t>(dlNow);
    active->total = static_cast<uint64_t>(dlTotal);
    return 0;
}

// The address without its query, which may carry keys.
std::string LoggableAddress(const std::string& url) {
    auto end = url.find_first_of("?#");
    return end == std::string::npos ? url : url.substr(0, end);
}

WebTransferOutcome ConnectionFailure(std::string text, bool timeout = false) {
    WebTransferOutcome outcome;
    outcome.result = WebRequestResult::ConnectionError;
    outcome.error = std::move(text);
    outcome.isTimeout = timeout;
    return outcome;
}

// Folds related codes into one message for the caller. Codes for a connection that broke midway
// keep libcurl's own text after the prefix, and codes not listed use that text alone.
std::string ErrorText(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR: return "Unable to complete SSL connection";
        case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
        case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
        case CURLE_URL_MALFORMAT: return "Malformed URL";
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE: return "Connection lost: " + std::string(curl_easy_strerror(code));
        default: return curl_easy_strerror(code);
    }
}

}  // namespace

void CurlTransport::EnsureGlobalInit() {
    // InternetProbe may get here from a worker thread, so call_once makes one caller do the set-up
    // while others wait for it to end.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The hook's lambdas hold this, but they cannot run until Start attaches the hook, and by then the
// multi handle exists.
CurlTransport::CurlTransport() : _hook([this] { Poll(); }, [this] { AbandonAll(); }) {
    EnsureGlobalInit();
    _multi = curl_multi_init();
    if (!_multi) throw InvalidOperationException("The HTTP transport could not start.");
}

CurlTransport::~CurlTransport() {
    // Easy handles have to leave the multi handle before it is cleaned up.
    for (auto& active : _active) Release(*active);
    _active.clear();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void CurlTransport::Start(std::shared_ptr<WebTransfer> transfer) {
    _hook.EnsureAttached();
    auto active = std::make_unique<Active>();
    active->transfer = transfer;
    CURL* easy = curl_easy_init();
    if (!easy) {
        transfer->Complete(ConnectionFailure("The HTTP transport could not create a request"));
        return;
    }
    active->easy = easy;
    // libcurl keeps this raw pointer for the callbacks and for Poll. It stays valid when the
    // unique_ptr moves into _active, because the record itself does not move.
    Active* self = active.get();
    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, self);
    // Keeps libcurl from using signals for its timeouts, which does not suit a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, lowSpeedSeconds);
    if (transfer->timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(transfer->timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, self);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, self);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, self);
    // Progress calls are off by default; without this line OnProgress would not run.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    const std::string& method = transfer->method;
    if (method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // A null field pointer would make libcurl read the body from standard input.
        static const char empty[] = "";
        // libcurl does not copy the POST body. The record's shared_ptr keeps the transfer alive,
        // and its body must stay unchanged until Release.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         transfer->body.empty() ? empty : reinterpret_cast<const char*>(transfer->body.data()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    } else if (method == "PUT") {
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, OnRead);
        curl_easy_setopt(easy, CURLOPT_READDATA, self);
        // Announces the length up front, so the body goes out with a Content-Length and OnRead
        // supplies that many bytes.
        curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    } else {
        Release(*active);
        transfer->Complete(ConnectionFailure("Unsupported method " + method));
        return;
    }

    bool hasContentType = false, hasCacheControl = false;
    for (const auto& header : transfer->headers) {
        hasContentType |= HeaderNameEquals(header.name, "Content-Type");
        hasCacheControl |= HeaderNameEquals(header.name, "Cache-Control");
        // In libcurl's header list "Name:" with no value removes a header, while "Name;" sends it
        // empty. An empty X-Tag therefore has to be written as "X-Tag;".
        std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        active->headers = curl_slist_append(active->headers, line.c_str());
    }
    // libcurl would otherwise add headers of its own that the caller did not ask for.
    active->headers = curl_slist_append(active->headers, "Expect:");
    // Without a type from the caller, libcurl would label a POST body as form data; the bare name
    // removes that header.
    if (!hasContentType && (method == "POST" || method == "PUT"))
        active->headers = curl_slist_append(active->headers, "Content-Type:");
    if (transfer->disableCache && !hasCacheControl)
        active->headers = curl_slist_append(active->headers, "Cache-Control: no-cache");
    // The list is used in place, not copied, so it has to outlive the easy handle.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active->headers);

    if (curl_multi_add_handle(static_cast<CURLM*>(_multi), easy) != CURLM_OK) {
        Release(*active);
        transfer->Complete(ConnectionFailure("The HTTP transport could not queue the request"));
        return;
    }
    _active.push_back(std::move(active));
}

// The order matters: the handle leaves the multi handle, is then cleaned up, and only after that
// is the header list it points to freed. Both pointers are set to null, so a second call does
// nothing. Start's error exits also come here with a handle that was never added, which removal
// tolerates.
void CurlTransport::Release(Active& active) {
    if (active.easy) {
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), active.easy);
        curl_easy_cleanup(active.easy);
        active.easy = nullptr;
    }
    if (active.headers) {
        curl_slist_free_all(active.headers);
        active.headers = nullptr;
    }
}

void CurlTransport::Cancel(const std::shared_ptr<WebTransfer>& transfer) {
    // Matches by the identity of the transfer object, not by its URL; a transfer that is not in
    // the list is ignored.
    auto it = std::find_if(_active.begin(), _active.end(), [&](auto& a) { return a->transfer == transfer; });
    if (it == _active.end()) return;
    Release(**it);
    _active.erase(it);
}

void CurlTransport::AbandonAll() {
    // The list is taken over first, so a Start or Cancel set off by Abandon works on the member
    // list and not on the one being walked.
    auto active = std::move(_active);
    _active.clear();
    for (auto& a : active) {
        Release(*a);
        a->transfer->Abandon();
    }
}

void CurlTransport::Finish(Active& active, int codeValue) {
    const auto code = static_cast<CURLcode>(codeValue);
    long status = 0;
    // Read before Release, which frees the handle that holds the status.
    curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &status);
    WebTransferOutcome outcome;
    outcome.responseCode = status;
    outcome.responseHeaders = std::move(active.responseHeaders);
    outcome.body = std::move(active.body);
    // Tested before the code, because a callback that refuses data makes libcurl report a write
    // error, which would otherwise pass for a lost connection. The part of the body collected so
    // far is dropped with the replaced outcome.
    if (active.overLimit) {
        outcome = BodyLimitExceeded(active.transfer->maxBodyBytes, status, std::move(outcome.responseHeaders));
        Log::Warning("[Web] " + active.transfer->method + " " + LoggableAddress(active.transfer->url) + " stopped: " +
                     outcome.error);
    } else if (code == CURLE_OK) {
        // A status of 400 or more is still a complete exchange: headers and body are kept, and the
        // error is the status line, or "HTTP 404" when there is none.
        outcome.result = status >= 400 ? WebRequestResult::ProtocolError : WebRequestResult::Success;
        if (status >= 400) outcome.error = active.statusLine.empty() ? "HTTP " + std::to_string(status) : active.statusLine;
    } else {
        // Whatever arrived before the failure stays in the outcome, so a timeout in mid-body can
        // carry status 200 and part of the body.
        outcome.result = WebRequestResult::ConnectionError;
        outcome.isTimeout = code == CURLE_OPERATION_TIMEDOUT;
        outcome.error = ErrorText(code);
        Log::Warning("[Web] " + active.transfer->method + " " + LoggableAddress(active.transfer->url) + " failed (" +
                     outcome.error + ") after " + std::to_string(active.transfer->body.size()) + " bytes sent and " +
                     std::to_string(active.received) + " received");
    }
    auto transfer = active.transfer;
    Release(active);
    transfer->ReportProgress(active.received, active.total);
    transfer->Complete(std::move(outcome));
}

void CurlTransport::Poll() {
    if (_active.empty()) return;
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);

    std::vector<std::pair<Active*, CURLcode>> finished;
    int queued = 0;
    // The message belongs to libcurl and does not survive the removal of its handle, so the result
    // code is copied out before Finish releases anything.
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Active* active = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &active);
        if (active) {
            active->finished = true;
            finished.emplace_back(active, message->data.result);
        }
    }

    // Callbacks below may start or cancel transfers, so they run over a snapshot of owners.
    std::vector<std::unique_ptr<Active>> done;
    std::vector<std::shared_ptr<WebTransfer>> progressing;
    for (auto it = _active.begin(); it != _active.end();) {
        if ((*it)->finished) {
            done.push_back(std::move(*it));
            it = _active.erase(it);
        } else {
            (*it)->transfer->MarkProcessing();
            progressing.push_back((*it)->transfer);
            ++it;
        }
    }
    for (auto& transfer : progressing) {
        // Looked up again for each transfer, because an earlier progress report may have cancelled
        // this one and destroyed its record.
        auto it = std::find_if(_active.begin(), _active.end(), [&](auto& a) { return a->transfer == transfer; });
        if (it != _active.end()) transfer->ReportProgress((*it)->received, (*it)->total);
    }
    // Completes in the order libcurl reported the ends, not the order of starting. The raw
    // pointers still match, since moving the owners into done left the records in place.
    for (const auto& entry : finished) {
        auto it = std::find_if(done.begin(), done.end(), [&](auto& d) { return d.get() == entry.first; });
        if (it != done.end()) Finish(**it, entry.second);
    }
}

}  // namespace platform
