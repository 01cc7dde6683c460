#pragma once

#include <coroutine>

#include "platform/runtime/MainThread.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/ThreadPool.h"

namespace platform {

// Resumes on a worker of the runtime's pool. Touch only locals and the log until the hop back.
struct SwitchToThreadPool {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) {
        Runtime::Current().threadPool().Post([awaiting] { awaiting.resume(); });
    }
    void await_resume() const noexcept {}
};

// From a worker, resumes in the next frame's Begin; on the main thread, at once.
struct SwitchToMainThread {
    bool await_ready() const noexcept { return MainThread::IsMainThread(); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        MainThread::Post([awaiting] { awaiting.resume(); });
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
