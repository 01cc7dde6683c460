#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/DeliveryHook.h"
#include "platform/web/IWebTransport.h"

namespace platform {

// libcurl behind one multi handle, driven from the frame's Deliveries step without blocking:
// each poll moves whatever data is ready, reports progress and completes finished transfers.
// Certificates are always verified; only http and https are spoken, redirects included.
class CurlTransport final : public IWebTransport {
public:
    static constexpr long connectTimeoutSeconds = 30;
    // Below one byte per second for this long ends a transfer as a timeout.
    static constexpr long lowSpeedSeconds = 60;
    static constexpr long maxRedirects = 10;

    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(std::shared_ptr<WebTransfer> transfer) override;
    void Cancel(const std::shared_ptr<WebTransfer>& transfer) override;

    void Poll();
    size_t ActiveCount() const { return _active.size(); }

    // libcurl's process-wide set-up, done once before any handle exists.
    static void EnsureGlobalInit();

    // One transfer on the wire; its callbacks fill it during Poll.
    struct Active;

private:
    void Release(Active& active);
    void Finish(Active& active, int code);
    void AbandonAll();

    void* _multi = nullptr;
    std::vector<std::unique_ptr<Active>> _active;
    DeliveryHook _hook;
};

}  // namespace platform
