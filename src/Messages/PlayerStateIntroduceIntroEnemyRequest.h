#pragma once

#include <string>

#include "Data/ElementType.h"

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateIntroduceIntroEnemyRequest {
    std::string enemyId;
    quorvex::ElementType ElementType{};
};

}  // namespace quorvex
