#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// The small worker pool that coroutines hop to for parsing and blocking checks.
class ThreadPool {
public:
    explicit ThreadPool(int threads = 2);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Post(std::function<void()> work);
    // Blocks until nothing is queued or running (or the pool stops).
    void WaitIdle();
    // Lets the running jobs finish, drops the queued ones and joins the workers.
    void Stop();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    size_t _busy = 0;  // queued plus running
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _threads;
    bool _stopping = false;
};

}  // namespace platform
