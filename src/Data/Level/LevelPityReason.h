#pragma once

#include <cstdint>

namespace quorvex {

enum class LevelPityReason : int32_t {
    None = 0,
    AttemptCount = 1,
    TimeFromLastAttempt = 2,
};

}  // namespace quorvex
