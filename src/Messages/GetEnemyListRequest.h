#pragma once

namespace quorvex {

// Answered by EnemySystem.
struct GetEnemyListRequest {};

}  // namespace quorvex
