#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Profiling/ITimingService.h"

namespace quorvex {

// Runs a timing sample for as long as it lives, so that the sample ends also when the work fails.
class TimingSampleScope {
public:
    TimingSampleScope(ITimingService* service, const std::string& category, const std::string& name)
        : _sample(service ? service->Trace(category, name) : nullptr) {}
    ~TimingSampleScope() {
        if (_sample) _sample->Dispose();
    }
    TimingSampleScope(const TimingSampleScope&) = delete;
    TimingSampleScope& operator=(const TimingSampleScope&) = delete;

    double GetElapsed() const { return _sample ? _sample->GetElapsed() : 0.0; }

private:
    std::shared_ptr<ITimingSample> _sample;
};

}  // namespace quorvex
