/*
 * Three game quality steps, numbered so that a higher number means higher quality.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class GameQualityLevel : int32_t {
    Low = 0,
    Medium = 1,
    High = 2,
};

}  // namespace quorvex
