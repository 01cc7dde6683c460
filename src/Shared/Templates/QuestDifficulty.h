/*
 * The two quest difficulties, with explicit numbers so that reordering the entries changes no
 * value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class QuestDifficulty : int32_t {
    Easy = 0,
    Hard = 1,
};

}  // namespace quorvex
