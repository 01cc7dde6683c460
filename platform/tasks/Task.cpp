#include "platform/tasks/Task.h"

#include <array>
#include <atomic>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "platform/log/Log.h"
#include "platform/runtime/TaskLayerHooks.h"
#include "platform/tasks/UnobservedExceptions.h"

namespace platform {
namespace detail {
namespace {

struct FrameList {
    std::mutex mutex;
    FrameNode head;
    size_t count = 0;
    FrameList() { head.prev = head.next = &head; }
};

FrameList& Frames() {
    static FrameList* list = new FrameList();  // outlives every static that may hold a task
    return *list;
}

std::atomic<bool> shuttingDown{false};

// Frames of up to kPooledFrameBytes come from 64 KiB slabs, each size in steps of 16 bytes with a
// free list of its own; larger ones from the heap. Slabs are kept for reuse, never returned. Under
// AddressSanitizer a freed frame is poisoned until it is handed out again.
constexpr size_t kFrameGrain = 16;
constexpr size_t kPooledFrameBytes = 1024;
constexpr size_t kSlabBytes = 64 * 1024;

struct FramePool {
    struct FreeBlock {
        FreeBlock* next;
    };
    std::mutex mutex;
    std::array<FreeBlock*, kPooledFrameBytes / kFrameGrain> free{};
    char* slab = nullptr;
    size_t slabLeft = 0;
    // Every slab stays owned from here: a free list links its frames through their own first
    // words, which are poisoned under AddressSanitizer, and the leak checker reads no pointer
    // from poisoned memory, so a slab whose frames were all free would look leaked.
    std::vector<char*> slabs;
};

FramePool& Pool() {
    static FramePool* pool = new FramePool();  // frames may outlive every static
    return *pool;
}

#if defined(__SANITIZE_ADDRESS__)
void PoisonFrame(void* frame, size_t bytes) { ASAN_POISON_MEMORY_REGION(frame, bytes); }
void UnpoisonFrame(void* frame, size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(frame, bytes); }
#else
void PoisonFrame(void*, size_t) {}
void UnpoisonFrame(void*, size_t) {}
#endif

}  // namespace

void* AllocateFrame(size_t size) {
    if (size > kPooledFrameBytes) return ::operator new(size);
    const size_t index = (size + kFrameGrain - 1) / kFrameGrain - 1;
    const size_t bytes = (index + 1) * kFrameGrain;
    auto& pool = Pool();
    std::lock_guard lock(pool.mutex);
    if (auto* frame = pool.free[index]) {
        UnpoisonFrame(frame, bytes);
        pool.free[index] = frame->next;
        return frame;
    }
    if (pool.slabLeft < bytes) {
        // The rest of the old slab, less than one frame, is left unused.
        // Cache-line aligned, so that a frame of 64 bytes takes one line.
        pool.slab = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t{64}));
        pool.slabs.push_back(pool.slab);
        pool.slabLeft = kSlabBytes;
        PoisonFrame(pool.slab, kSlabBytes);
    }
    void* frame = pool.slab;
    pool.slab += bytes;
    pool.slabLeft -= bytes;
    UnpoisonFrame(frame, bytes);
    return frame;
}

void FreeFrame(void* frame, size_t size) noexcept {
    if (size > kPooledFrameBytes) {
        ::operator delete(frame);
        return;
    }
    const size_t index = (size + kFrameGrain - 1) / kFrameGrain - 1;
    auto& pool = Pool();
    std::lock_guard lock(pool.mutex);
    auto* freed = static_cast<FramePool::FreeBlock*>(frame);
    freed->next = pool.free[index];
    pool.free[index] = freed;
    PoisonFrame(frame, (index + 1) * kFrameGrain);
}

void RegisterFrame(FrameNode* node) {
    auto& frames = Frames();
    std::lock_guard lock(frames.mutex);
    node->next = &frames.head;
    node->prev = frames.head.prev;
    frames.head.prev->next = node;
    frames.head.prev = node;
    ++frames.count;
}

void UnregisterFrame(FrameNode* node) {
    if (!node->next) return;
    auto& frames = Frames();
    std::lock_guard lock(frames.mutex);
    node->prev->next = node->next;
    node->next->prev = node->prev;
    node->prev = node->next = nullptr;
    --frames.count;
}

void DestroyAllFrames() {
    auto& frames = Frames();
    for (;;) {
        std::coroutine_handle<> frame;
        {
            std::lock_guard lock(frames.mutex);
            if (frames.head.next == &frames.head) return;
            // The oldest first: destroying it may release tasks whose frames come later.
            frame = frames.head.next->frame;
        }
        frame.destroy();  // unregisters itself
    }
}

size_t LiveFrameCount() {
    auto& frames = Frames();
    std::lock_guard lock(frames.mutex);
    return frames.count;
}

bool IsShuttingDown() { return shuttingDown.load(std::memory_order_relaxed); }
void SetShuttingDown(bool value) { shuttingDown.store(value); }

namespace {

// The runtime's shutdown reaches the frames through these.
[[maybe_unused]] const bool hooksInstalled = [] {
    SetTaskLayerHooks({&SetShuttingDown, &DestroyAllFrames});
    return true;
}();

}  // namespace

void PublishUnobserved(const std::exception_ptr& error) { UnobservedExceptions::Publish(error); }

void ReportCallbackFailure(const std::exception_ptr& error) { Log::LogException(error); }

TaskStateBase::~TaskStateBase() {
    // A failure nobody awaited, read or continued would otherwise vanish without a trace.
    if (status == TaskStatus::Faulted && !observed && !IsShuttingDown()) PublishUnobserved(error);
}

void TaskStateBase::AddContinuation(Continuation continuation) {
    observed = true;
    if (!_first.handle && !_first.callback) _first = std::move(continuation);
    else _more.push_back(std::move(continuation));
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
    observed = true;
    if (IsDone()) {
        try {
            callback();
        } catch (...) {
            ReportCallbackFailure(std::current_exception());
        }
        return;
    }
    AddContinuation({nullptr, std::move(callback)});
}

bool TaskStateBase::TrySetException(std::exception_ptr e) {
    if (IsDone()) return false;
    error = std::move(e);
    status = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    RunContinuations();
    return true;
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr e) {
    if (IsDone()) return false;
    error = e ? std::move(e) : std::make_exception_ptr(TaskCanceledException());
    status = TaskStatus::Canceled;
    RunContinuations();
    return true;
}

void TaskStateBase::SetFromCurrentException(std::exception_ptr e) {
    if (IsDone()) return;
    error = std::move(e);
    status = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
}

void TaskStateBase::RunContinuations() {
    if (IsShuttingDown()) {
        _first = {};
        _more.clear();
        return;
    }
    auto run = [](Continuation& c) {
        if (c.handle) {
            c.handle.resume();
        } else if (c.callback) {
            try {
                c.callback();
            } catch (...) {
                ReportCallbackFailure(std::current_exception());
            }
        }
    };
    Continuation first = std::exchange(_first, {});
    auto more = std::exchange(_more, {});
    run(first);
    for (auto& c : more) run(c);
}

}  // namespace detail

Task<void> Task<void>::FromException(std::exception_ptr error) {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetException(std::move(error));
    return Task(std::move(state));
}

Task<void> Task<void>::FromCanceled() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetCanceled();
    return Task(std::move(state));
}

}  // namespace platform
