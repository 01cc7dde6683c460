#pragma once

namespace quorvex {

// A running measurement; disposing it ends it and reports it, the first time only.
class ITimingSample {
public:
    virtual ~ITimingSample() = default;
    // Seconds since the sample started.
    virtual double GetElapsed() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace quorvex
