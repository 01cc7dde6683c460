/*
 * Measures from the stored start time to the first Dispose, which stamps the end time and reports
 * the data to the service if that still exists.
 */
#include "Profiling/TimingSample.h"

#include <utility>

#include "Profiling/TimingClock.h"

namespace quorvex {

TimingSample::TimingSample(std::weak_ptr<ITimingService> service, TimingSampleData sampleData)
    : data(std::move(sampleData)), _service(std::move(service)) {}

double TimingSample::GetElapsed() const { return TimingClock::GetTime() - data.startTime; }

void TimingSample::Dispose() {
    if (_wasDisposed) return;
    _wasDisposed = true;
    data.endTime = TimingClock::GetTime();
    if (auto service = _service.lock()) service->Trace(data);
}

}  // namespace quorvex
