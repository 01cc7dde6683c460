/*
 * Runs posted jobs on a fixed set of threads that take them from one queue in posting order. Post
 * raises _busy and a worker lowers it once the job and its captures are gone, which is what
 * WaitIdle waits for.
 */
#include "platform/runtime/ThreadPool.h"

#include "platform/log/Log.h"

namespace platform {

ThreadPool::ThreadPool(int threads) {
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() { Stop(); }

void ThreadPool::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _queue.push_back(std::move(work));
        ++_busy;
    }
    _wake.notify_one();
}

void ThreadPool::Stop() {
    // Declared outside the lock, so the dropped jobs' captures are destroyed after it is released
    // and may call Post without deadlocking.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_queue);
    }
    _wake.notify_all();
    // Dropped jobs never lower _busy, so waiters must be woken to see _stopping.
    _idle.notify_all();
    for (auto& thread : _threads)
        if (thread.joinable()) thread.join();
    _threads.clear();
}

void ThreadPool::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _stopping || _busy == 0; });
}

void ThreadPool::Work() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            work = std::move(_queue.front());
            _queue.pop_front();
        }
        try {
            work();
        } catch (...) {
            Log::LogException(std::current_exception());
        }
        work = nullptr;  // its captures go before the pool counts the job as done
        std::lock_guard lock(_mutex);
        if (--_busy == 0) _idle.notify_all();
    }
}

}  // namespace platform
