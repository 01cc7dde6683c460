#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/web/IWebTransport.h"
#include "platform/web/WebHeader.h"
#include "platform/web/WebLimits.h"
#include "platform/web/WebTransfer.h"

namespace platform {

// One HTTP exchange: build it, send it once, read what came back. Disposing it (or dropping it)
// aborts a transfer still running. The helpers never throw for network reasons except the two
// Await forms, which exist to throw.
class WebRequest {
public:
    using ProgressCallback = WebTransfer::ProgressCallback;

    static WebRequest Get(std::string url);
    static WebRequest Head(std::string url);
    static WebRequest Post(std::string url, std::vector<uint8_t> body, std::string contentType);
    static WebRequest Post(std::string url, std::string_view body, std::string contentType);
    static WebRequest Put(std::string url, std::vector<uint8_t> body);
    static WebRequest Put(std::string url, std::string_view body);

    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    const std::string& method() const { return _transfer->method; }
    const std::string& url() const { return _transfer->url; }

    // Whole seconds; 0 leaves only the transport's own limits.
    int32_t timeout() const { return _transfer->timeoutSeconds; }
    void SetTimeout(int32_t seconds);
    bool disableCache() const { return _transfer->disableCache; }
    void SetDisableCache(bool value);
    // Without a download handler the body is not kept (progress still counts it).
    bool hasDownloadHandler() const { return _transfer->keepBody; }
    void SetDownloadHandler(bool present);
    // 0 (the default) for no limit. A larger body fails the request with DataProcessingError as
    // soon as it is known to be larger, so its bytes are never all held.
    uint64_t maxBodyBytes() const { return _transfer->maxBodyBytes; }
    void SetMaxBodyBytes(uint64_t bytes);
    // SetTimeout and SetMaxBodyBytes at once.
    void SetLimits(const WebLimits& limits);
    // A later value for the same name (any case) replaces the earlier one.
    void SetRequestHeader(std::string name, std::string value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    // Replaces the bytes the request uploads.
    void SetUploadBody(std::vector<uint8_t> body);

    // Sends the request; ends normally with result() set, or Canceled when the token fires (which
    // aborts the transfer). Sending twice raises InvalidOperationException.
    Task<> SendWebRequest(CancellationToken token = {});
    Task<> SendWebRequest(ProgressCallback progress, CancellationToken token = {});
    // Sends if not sent yet, then yields the body; anything but Success raises WebRequestException.
    Task<std::vector<uint8_t>> AwaitBodyBytes(CancellationToken token = {});
    // Sends if not sent yet; raises WebRequestException only when no response arrived.
    Task<> AwaitResponse(CancellationToken token = {});

    // Ends a running request as ConnectionError "Request aborted".
    void Abort();
    void Dispose();

    WebRequestState state() const { return _transfer->state; }
    bool isDone() const { return _transfer->IsDone(); }
    WebRequestResult result() const { return _transfer->outcome.result; }
    int64_t responseCode() const { return _transfer->outcome.responseCode; }
    const std::string& error() const { return _transfer->outcome.error; }
    bool isTimeout() const { return _transfer->outcome.isTimeout; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const std::vector<WebHeader>& GetResponseHeaders() const { return _transfer->outcome.responseHeaders; }
    const std::vector<uint8_t>& bodyBytes() const { return _transfer->outcome.body; }
    std::string bodyText() const;
    uint64_t downloadedBytes() const { return _transfer->received; }
    // Fraction of a known length, 0 while unknown, 1 once done.
    float downloadProgress() const;

    // The transport every request uses; a libcurl transport unless one was set.
    static std::shared_ptr<IWebTransport> Transport();
    static void SetTransport(std::shared_ptr<IWebTransport> transport);

private:
    WebRequest(std::string method, std::string url);
    void RequireUnsent() const;

    std::shared_ptr<WebTransfer> _transfer;
};

}  // namespace platform
