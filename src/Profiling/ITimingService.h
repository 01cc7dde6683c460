#pragma once

#include <memory>
#include <string>

#include "Profiling/ITimingSample.h"
#include "Profiling/TimingSampleData.h"

namespace quorvex {

class ITimingService {
public:
    virtual ~ITimingService() = default;
    // A sample running from now.
    virtual std::shared_ptr<ITimingSample> Trace(const std::string& category, const std::string& name) = 0;
    // A finished sample: logged and queued for sending as configured.
    virtual void Trace(const TimingSampleData& sample) = 0;
    virtual void RecordAppInitializeEnd(double externalStartTime) = 0;
    virtual void RecordFirstInteractiveFrame() = 0;
    // Reports the start-up stages and starts sending.
    virtual void FlushStartupData() = 0;
};

}  // namespace quorvex
