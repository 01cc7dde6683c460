/*
 * Reasons for a level's pity, with a conversion to text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class LevelPityReason : int32_t {
    None = 0,
    AttemptCount = 1,
    TimeFromLastAttempt = 2,
};

// The member name; a number outside the enumeration gives its decimal text.
std::string ToString(LevelPityReason value);

}  // namespace quorvex
