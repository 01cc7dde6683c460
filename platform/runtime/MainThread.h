#pragma once

#include <functional>

namespace platform {

// The main thread's work queue: any thread may post, the runtime drains it at the start of every
// frame (in Begin), on the main thread.
class MainThread {
public:
    static void Post(std::function<void()> work);
    static bool IsMainThread();

    // Runtime use: marks the calling thread as the main one, runs or drops what is queued.
    static void BindToCurrentThread();
    static void Drain();
    static void Discard();
    static size_t PendingCount();
};

}  // namespace platform
