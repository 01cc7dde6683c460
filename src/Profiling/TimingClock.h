#pragma once

namespace quorvex {

// The clock of timing samples: real seconds since the app started, cut to whole milliseconds.
class TimingClock {
public:
    static double GetTime();
};

}  // namespace quorvex
