/*
 * Hops to the pool for the check and back only after the try block, so a failure too returns on
 * the main thread.
 */
#include "platform/web/InternetCheck.h"

#include "platform/tasks/ThreadHops.h"

namespace platform {

Task<bool> InternetCheck::OffMainThread(std::function<bool()> check) {
    co_await SwitchToThreadPool{};
    bool connected = false;
    try {
        connected = check();
    } catch (...) {
        connected = false;
    }
    co_await SwitchToMainThread{};
    co_return connected;
}

}  // namespace platform
