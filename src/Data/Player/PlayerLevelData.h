/*
 * Pairs a level's XP requirement with its reward, kept as text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

struct PlayerLevelData {
    int64_t XpRequired = 0;
    std::string Reward;
};

}  // namespace quorvex
