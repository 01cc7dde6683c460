/*
 * Choices for acting on glomite tiers and their queue; Select is 0, so a zero-initialised value
 * means it.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class GlomiteTiersOptions : int32_t {
    Select = 0,
    SetMultipleTierRequirement = 1,
    SetBakedGlomiteValue = 2,
    CollectAllGlomites = 3,
    CompleteGlomiteTier = 4,
    ClearGlomiteQueue = 5,
    ResetGlomiteTier = 6,
    ResetAllGlomiteTiers = 7,
};

}  // namespace quorvex
