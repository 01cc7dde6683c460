#pragma once

namespace quorvex {

// Measures the session from the initial app state to the session-end report.
class ISessionTimeService {
public:
    virtual ~ISessionTimeService() = default;
    virtual void Initialize() = 0;
    // Seconds since Initialize; 0 before it.
    virtual float GetElapsedTimeSeconds() = 0;
};

}  // namespace quorvex
