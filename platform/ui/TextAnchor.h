/*
 * Lists nine anchor positions row by row, from 0 (UpperLeft) to 8 (LowerRight).
 */
#pragma once

#include <cstdint>

namespace platform {

enum class TextAnchor : uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

}  // namespace platform
