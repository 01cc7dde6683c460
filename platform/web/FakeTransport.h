#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/web/DeliveryHook.h"
#include "platform/web/IWebTransport.h"

namespace platform {

// A transport for tests: answers are scripted by (method, URL) and arrive in the Deliveries step
// after a number of frames. Every request is recorded. A URL with no script fails as an
// unreachable host.
class FakeTransport final : public IWebTransport {
public:
    struct Response {
        int64_t status = 200;
        std::vector<WebHeader> headers;
        std::string body;
        int32_t delayFrames = 1;
        // When set, the transfer fails without a response, with this text.
        std::string connectionError;
        bool isTimeout = false;
    };
    struct Sent {
        std::string method;
        std::string url;
        std::vector<WebHeader> headers;
        std::string body;
        int32_t timeoutSeconds = 0;
        bool disableCache = false;
    };

    FakeTransport();

    // Answers are used in order; the last one repeats.
    void Script(std::string method, std::string url, Response response);
    const std::vector<Sent>& sent() const { return _sent; }
    size_t InFlightCount() const { return _pending.size(); }

    void Start(std::shared_ptr<WebTransfer> transfer) override;
    void Cancel(const std::shared_ptr<WebTransfer>& transfer) override;

private:
    struct Pending {
        std::shared_ptr<WebTransfer> transfer;
        Response response;
        int32_t framesLeft;
    };
    void Poll();

    std::map<std::pair<std::string, std::string>, std::deque<Response>> _scripts;
    std::vector<Sent> _sent;
    std::vector<Pending> _pending;
    DeliveryHook _hook;
};

}  // namespace platform
