/*
 * Lists the placements a spawn request can ask for; requests start as CircleAroundScreen.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class EnemySpawnType : int32_t {
    CircleAroundScreen = 0,
    Top = 1,
    Right = 2,
    Bottom = 3,
    Left = 4,
    Random = 5,
};

}  // namespace quorvex
