/*
 * Names the nine positions for text, row by row from the top.
 */
#pragma once

#include <cstdint>

namespace platform {

enum class TextAlignment : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

}  // namespace platform
