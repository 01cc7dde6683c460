#include "platform/runtime/MainThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/log/Log.h"

namespace platform {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    // The last drained batch's list, kept so that a frame's drain allocates nothing.
    std::vector<std::function<void()>> spare;
    std::atomic<std::thread::id> mainId{std::this_thread::get_id()};
};

Queue& TheQueue() {
    static Queue* queue = new Queue();
    return *queue;
}

// Static initialisation runs on the process's main thread.
[[maybe_unused]] const bool boundAtStart = (TheQueue(), true);

}  // namespace

void MainThread::Post(std::function<void()> work) {
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.work.push_back(std::move(work));
}

bool MainThread::IsMainThread() { return TheQueue().mainId.load() == std::this_thread::get_id(); }

void MainThread::BindToCurrentThread() { TheQueue().mainId.store(std::this_thread::get_id()); }

void MainThread::Drain() {
    auto& queue = TheQueue();
    // Work posted while draining waits for the next frame. A drain from inside the work takes a
    // fresh list.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queue.mutex);
        if (queue.work.empty()) return;
        batch = std::move(queue.spare);
        batch.swap(queue.work);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (...) {
            Log::LogException(std::current_exception());
        }
    }
    batch.clear();
    std::lock_guard lock(queue.mutex);
    if (batch.capacity() > queue.spare.capacity()) queue.spare = std::move(batch);
}

void MainThread::Discard() {
    auto& queue = TheQueue();
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(queue.mutex);
        dropped.swap(queue.work);
    }
}

size_t MainThread::PendingCount() {
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return queue.work.size();
}

}  // namespace platform
