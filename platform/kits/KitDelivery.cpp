/*
 * Runs kit callbacks after a frame delay, at once, or on the main thread, and logs what they throw
 * so that it does not reach the caller or the frame loop.
 */
#include "platform/kits/KitDelivery.h"

#include "platform/runtime/MainThread.h"

namespace platform {
namespace {

// The callback is taken by value so that the coroutine owns it through the wait; a reference could
// outlive the caller's function.
Task<> Deliver(int32_t frames, std::function<void()> callback) {
    co_await DelayFrame(frames, Phase::Begin);
    try {
        callback();
    } catch (...) {
        Log::LogException(std::current_exception());
    }
}

}  // namespace

void KitDelivery::After(int32_t frames, std::function<void()> callback) {
    if (frames > 0) {
        Deliver(frames, std::move(callback));
        return;
    }
    // With zero or negative frames the callback finishes before After returns, so callers must be
    // ready for re-entry.
    try {
        callback();
    } catch (...) {
        Log::LogException(std::current_exception());
    }
}

void KitDelivery::FromAnyThread(std::function<void()> callback) {
    MainThread::Post([callback = std::move(callback)] {
        try {
            callback();
        } catch (...) {
            Log::LogException(std::current_exception());
        }
    });
}

}  // namespace platform
