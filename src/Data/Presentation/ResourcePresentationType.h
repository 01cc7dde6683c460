/*
 * Distinguishes inline from 2D presentation; a value-initialised field, as in
 * RewardPresentationDataBase, means Inline.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class ResourcePresentationType : int32_t {
    Inline = 0,
    TwoD = 1,
};

}  // namespace quorvex
