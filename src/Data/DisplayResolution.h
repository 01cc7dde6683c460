/*
 * Holds a display size; aspect is stored separately and does not follow changes to width or
 * height.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct DisplayResolution {
    int32_t width = 0;
    int32_t height = 0;
    float aspect = 0;
};

}  // namespace quorvex
