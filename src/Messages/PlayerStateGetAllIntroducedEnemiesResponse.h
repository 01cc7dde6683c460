/*
 * Returns enemy ids as a list, empty unless the responder fills it.
 */
#pragma once

#include <string>
#include <vector>

namespace quorvex {

struct PlayerStateGetAllIntroducedEnemiesResponse {
    std::vector<std::string> enemyIds;
};

}  // namespace quorvex
