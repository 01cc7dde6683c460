/*
 * Numbers the places a badge can take and gives each its text name.
 */
#pragma once

#include <cstdint>

#include "platform/core/EnumNames.h"

namespace quorvex {

enum class BadgePlacement : int32_t {
    Left = 0,
    Right = 1,
    Sale = 2,
    BottomLeft = 3,
    BottomRight = 4,
    TopLeft = 5,
    TopRight = 6,
};

// Being inline, the table is one object shared by every source that includes the header. A new
// placement needs an entry here as well.
inline constexpr auto BadgePlacementNames = platform::MakeEnumNames<BadgePlacement>({
    {BadgePlacement::Left, "Left"},
    {BadgePlacement::Right, "Right"},
    {BadgePlacement::Sale, "Sale"},
    {BadgePlacement::BottomLeft, "BottomLeft"},
    {BadgePlacement::BottomRight, "BottomRight"},
    {BadgePlacement::TopLeft, "TopLeft"},
    {BadgePlacement::TopRight, "TopRight"},
});

}  // namespace quorvex
