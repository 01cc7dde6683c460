#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Data/Presentation/ICompleteHandle.h"

namespace fakes {

// A completion handle that counts its completions and, given a log, adds its name to it each time
// (for the order in which several handles complete).
class CountingHandle final : public quorvex::ICompleteHandle {
public:
    explicit CountingHandle(std::vector<std::string>* log = nullptr, std::string name = {})
        : _log(log), _name(std::move(name)) {}

    int completions = 0;

    void Complete() override {
        ++completions;
        if (_log) _log->push_back(_name);
    }

private:
    std::vector<std::string>* _log;
    std::string _name;
};

}  // namespace fakes
