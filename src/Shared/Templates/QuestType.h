/*
 * The three kinds of quest, numbered explicitly so that reordering the entries changes no value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class QuestType : int32_t {
    Daily = 0,
    Weekly = 1,
    Achievement = 2,
};

}  // namespace quorvex
