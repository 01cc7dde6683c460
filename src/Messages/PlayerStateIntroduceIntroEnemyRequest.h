#pragma once

#include <string>

#include "Data/Gear/ElementType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateIntroduceIntroEnemyRequest {
    std::string enemyId;
    quorvex::ElementType ElementType{};
};

}  // namespace quorvex
