#pragma once

#include <string>

namespace quorvex {

// One measured step; times are seconds on the timing clock.
struct TimingSampleData {
    std::string category;
    std::string name;
    double startTime = 0;
    double endTime = 0;
};

}  // namespace quorvex
