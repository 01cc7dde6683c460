#include "platform/runtime/MainThread.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/log/Log.h"

namespace platform {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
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
    // Work posted while draining waits for the next frame.
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(queue.mutex);
        batch.swap(queue.work);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (...) {
            Log::LogException(std::current_exception());
        }
    }
}

void MainThread::Discard() {
    auto& queue = TheQueue();
    std::deque<std::function<void()>> dropped;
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
