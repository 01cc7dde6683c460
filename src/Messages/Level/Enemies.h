#pragma once

#include <memory>

#include "Base/SpatialList.h"

namespace quorvex {

// Answered by EnemySystem.

class EnemyBehaviourBase;

struct GetEnemyListRequest {};

// The enemy system's own live list, shared rather than copied: it follows spawns and deaths.
struct GetEnemyListResponse {
    std::shared_ptr<SpatialList<EnemyBehaviourBase>> enemies;
};

}  // namespace quorvex
