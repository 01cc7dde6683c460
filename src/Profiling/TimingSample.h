/*
 * Declares a timing measurement that holds its service weakly, so an unfinished sample does not
 * keep the service alive.
 */
#pragma once

#include <memory>

#include "Profiling/ITimingSample.h"
#include "Profiling/ITimingService.h"
#include "Profiling/TimingSampleData.h"

namespace quorvex {

class TimingSample final : public ITimingSample {
public:
    TimingSample(std::weak_ptr<ITimingService> service, TimingSampleData data);

    double GetElapsed() const override;
    void Dispose() override;

    // The end time counts only after Dispose has set it.
    TimingSampleData data;

private:
    std::weak_ptr<ITimingService> _service;
    bool _wasDisposed = false;
};

}  // namespace quorvex
