/*
 * Takes failures that no caller observed and hands them to one listener, or to the log while none
 * is set. Publish filters them and picks the thread, Deliver does the handing over, and both read
 * their settings from one process-wide channel state.
 */
#include "platform/tasks/UnobservedExceptions.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/runtime/MainThread.h"

namespace platform {
namespace {

struct ChannelState {
    std::mutex mutex;
    std::shared_ptr<const UnobservedExceptions::Listener> listener;
    std::atomic<bool> propagateCanceled{false};
    std::atomic<LogType> logType{LogType::Exception};
};

ChannelState& Channel() {
    // Never deleted, so a failure published while static objects are being destroyed still finds a
    // live mutex and settings.
    static ChannelState* state = new ChannelState();
    return *state;
}

void Deliver(const std::exception_ptr& error) {
    auto& channel = Channel();
    // This copy keeps the listener alive through its call, and calling it outside the lock lets it
    // call SetListener without deadlocking.
    std::shared_ptr<const UnobservedExceptions::Listener> listener;
    {
        std::lock_guard lock(channel.mutex);
        listener = channel.listener;
    }
    if (listener && *listener) {
        (*listener)(error);
        return;
    }
    auto e = ToException(error);
    if (channel.logType.load() == LogType::Exception) Log::LogException(*e);
    else Log::Write(channel.logType.load(), e->ToString(), e->StackTrace());
}

}  // namespace

void UnobservedExceptions::SetListener(Listener listener) {
    auto& channel = Channel();
    std::lock_guard lock(channel.mutex);
    channel.listener = listener ? std::make_shared<const Listener>(std::move(listener)) : nullptr;
}

void UnobservedExceptions::Publish(const std::exception_ptr& error) {
    if (!error) return;
    if (!Channel().propagateCanceled.load() && IsCancellation(error)) return;
    if (MainThread::IsMainThread()) {
        Deliver(error);
        return;
    }
    // The captured copy keeps the exception alive until the main thread runs this.
    MainThread::Post([error] { Deliver(error); });
}

void UnobservedExceptions::SetPropagateOperationCanceled(bool value) { Channel().propagateCanceled.store(value); }
bool UnobservedExceptions::PropagateOperationCanceled() { return Channel().propagateCanceled.load(); }
void UnobservedExceptions::SetUnobservedLogType(LogType type) { Channel().logType.store(type); }

void UnobservedExceptions::Reset() {
    SetListener(nullptr);
    SetPropagateOperationCanceled(false);
    SetUnobservedLogType(LogType::Exception);
}

}  // namespace platform
