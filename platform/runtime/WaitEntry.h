#pragma once

#include <coroutine>

namespace platform {

class Runtime;

// One pending wait that the scheduler polls through a virtual call, once per run of its phase. A
// wait that is over hands back the coroutine to resume (std::noop_coroutine() when it finished its
// own work), and is dropped from the queue before that coroutine runs, so it may be freed by it.
// Frame-count waits skip this: they are queued as a bare coroutine (Runtime::QueueFrameResume).
class WaitEntry {
public:
    virtual ~WaitEntry() = default;
    virtual std::coroutine_handle<> Poll(Runtime& runtime) = 0;
    // The runtime is shutting down and will never poll again: free what the entry owns.
    virtual void Abandon() {}
};

}  // namespace platform
