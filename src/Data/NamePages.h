/*
 * Numbers six player stats, with current and maximum health as separate entries.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class NamePages : int32_t {
    PlayerHealth = 0,
    PlayerMaxHealth = 1,
    PlayerArmor = 2,
    PlayerDamage = 3,
    PlayerMovement = 4,
    PlayerHaste = 5,
};

}  // namespace quorvex
