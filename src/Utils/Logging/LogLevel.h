#pragma once

#include <cstdint>

namespace quorvex {

// A lower number is more severe.
enum class LogLevel : uint8_t {
    Error = 0,
    Warning = 1,
    Information = 2,
    Debug = 3,
    Trace = 4,
};

}  // namespace quorvex
