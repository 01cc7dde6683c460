#pragma once

#include <cstdint>

namespace quorvex {

// The chapter counter last reported to analytics, kept in the profile.
class IAnalyticsStateSystem {
public:
    virtual ~IAnalyticsStateSystem() = default;

    virtual int32_t GetLastReportedChapterCounter() = 0;
    virtual void SetLastReportedChapterCounter(int32_t count) = 0;
};

}  // namespace quorvex
