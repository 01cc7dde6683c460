/*
 * Numbers anchor layouts. The first nine follow row * 3 + column, so MiddleRight is 1 * 3 + 2 = 5;
 * the stretching presets start at 9.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class AnchorPresets : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,
    VertStretchLeft = 10,
    VertStretchRight = 11,
    VertStretchCenter = 12,
    HorStretchTop = 13,
    HorStretchMiddle = 14,
    HorStretchBottom = 15,
    StretchAll = 16,
};

}  // namespace quorvex
