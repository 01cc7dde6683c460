#pragma once

#include <memory>

#include "platform/web/WebTransfer.h"

namespace platform {

// Moves requests over the wire. Outcomes come back through WebTransfer::Complete on the main
// thread, in the frame's Deliveries step, never inside Start.
class IWebTransport {
public:
    virtual ~IWebTransport() = default;
    virtual void Start(std::shared_ptr<WebTransfer> transfer) = 0;
    // Drops a running transfer without completing it; the caller completes it.
    virtual void Cancel(const std::shared_ptr<WebTransfer>& transfer) = 0;
};

}  // namespace platform
