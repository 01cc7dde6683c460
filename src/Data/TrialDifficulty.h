/*
 * Ranks trial difficulty from 0 to 2 and stores it in one byte.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class TrialDifficulty : uint8_t {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};

}  // namespace quorvex
