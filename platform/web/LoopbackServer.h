#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/web/WebHeader.h"

namespace platform {

struct LoopbackRequest {
    std::string method;
    std::string path;   // percent-decoded
    std::string target;  // the path and query as sent, still encoded
    std::string query;  // as sent, without "?"
    std::vector<WebHeader> headers;
    std::vector<std::pair<std::string, std::string>> params;  // decoded query parameters
    std::string body;

    std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
    std::optional<std::string> Param(std::string_view name) const;
};

struct LoopbackResponse {
    int status = 200;
    std::vector<WebHeader> headers;
    std::string body;
    std::string contentType = "text/plain";
    // Holds the answer back this long (a stalled server); cut short when the server stops.
    std::chrono::milliseconds stall{0};
    // When not empty, the body is sent chunked, piece by piece, with a pause between pieces.
    std::vector<std::string> chunks;
    std::chrono::milliseconds chunkPause{0};

    static LoopbackResponse Of(int status, std::string body = {}) {
        LoopbackResponse response;
        response.status = status;
        response.body = std::move(body);
        return response;
    }
    LoopbackResponse& WithHeader(std::string name, std::string value) {
        headers.push_back({std::move(name), std::move(value)});
        return *this;
    }
};

// An HTTP server on 127.0.0.1 at a port the system picks, for tests and local runs. Routes are
// scripted; everything received is recorded. It stops when destroyed, and on its own once its
// lifetime runs out, so a forgotten server never outlives its test run.
//
// Whatever a client sends, a request costs bounded memory and time: its request line and headers
// together are at most maxHeadBytes in maxHeaderLines lines (else 431), it is read within
// requestReadSeconds, a chunk-size line is at most 4 KiB (else 413), a compressed or multipart
// body is refused (415), so is the method PRI (501), and at most maxConnections connections are served at once with as
// many waiting; one past that is answered 503 at once. Each connection carries one request.
class LoopbackServer {
public:
    using Handler = std::function<LoopbackResponse(const LoopbackRequest&)>;

    static constexpr size_t maxHeadBytes = 64u << 10;
    static constexpr size_t maxHeaderLines = 100;
    static constexpr size_t maxConnections = 16;
    static constexpr int requestReadSeconds = 30;

    explicit LoopbackServer(std::chrono::seconds lifetime = std::chrono::seconds(300));
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Method "*" matches any method; HEAD is answered by the GET route without its body. A path
    // ending in "/*" matches every path below it. The latest matching route wins.
    void Route(std::string method, std::string path, Handler handler);
    void Route(std::string method, std::string path, LoopbackResponse response);

    int port() const { return _port; }
    // "http://127.0.0.1:<port>"
    std::string address() const;
    std::string Url(std::string_view path) const { return address() + std::string(path); }

    // What a long-lived server holds on to: a request body above maxRequestBytes (as declared, or
    // as it arrives, chunked or not) is refused with 413 before any route sees it and without
    // being read whole; the bodies being read at once hold at most twice that (at least 4 MiB),
    // one past it is refused with 503; and only the last keptRequests requests are recorded (the count goes on),
    // each with at most keptBodyBytes of its body (a route sees it whole). Unbounded until set, as
    // tests read every request back.
    static constexpr size_t defaultKeptBodyBytes = 4u << 10;
    void SetLimits(size_t maxRequestBytes, size_t keptRequests, size_t keptBodyBytes = defaultKeptBodyBytes);

    // The recorded requests, oldest first, and how many arrived in all.
    std::vector<LoopbackRequest> Received() const;
    size_t ReceivedCount() const;

    void Stop();
    bool IsRunning() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    int _port = 0;
};

}  // namespace platform
