#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Data/Presentation/ICompleteHandle.h"

namespace fakes {

// A completion handle that counts its completions and, given a log, adds its name to it each time
// (for the order in which several handles complete). Options: `counter` is a test's own count raised
// with each completion, `onComplete` runs on each completion and `onFirst` on the first only, and
// with `throws` every completion fails with std::runtime_error("handle failed") once it is counted.
class CountingHandle final : public quorvex::ICompleteHandle {
public:
    explicit CountingHandle(std::vector<std::string>* log = nullptr, std::string name = {})
        : _log(log), _name(std::move(name)) {}

    // A handle that raises `count` with each completion.
    static std::shared_ptr<CountingHandle> Into(int& count) {
        auto handle = std::make_shared<CountingHandle>();
        handle->counter = &count;
        return handle;
    }

    int completions = 0;
    int* counter = nullptr;
    std::function<void()> onComplete;
    std::function<void()> onFirst;
    bool throws = false;

    bool completed() const { return completions > 0; }

    void Complete() override {
        ++completions;
        if (counter) ++*counter;
        if (_log) _log->push_back(_name);
        if (onComplete) onComplete();
        if (completions == 1 && onFirst) onFirst();
        if (throws) throw std::runtime_error("handle failed");
    }

private:
    std::vector<std::string>* _log;
    std::string _name;
};

}  // namespace fakes
