#pragma once

#include <cstdint>

namespace quorvex {

// Stored as one byte (the level state's currentTrialDifficulty); trial bit sets index by it.
enum class TrialDifficulty : uint8_t {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};

}  // namespace quorvex
