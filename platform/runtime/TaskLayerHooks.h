#pragma once

namespace platform {

// The task layer stands on the runtime, so the runtime reaches it only through these slots, which
// the task layer fills when it loads. An empty slot is skipped: without tasks there is nothing to do.
struct TaskLayerHooks {
    // While set, completions resume nothing and unobserved failures are not published.
    void (*setShuttingDown)(bool shuttingDown) = nullptr;
    // Destroys every suspended coroutine frame without resuming it.
    void (*destroySuspendedFrames)() = nullptr;
};

void SetTaskLayerHooks(const TaskLayerHooks& hooks);

}  // namespace platform
