/*
 * Carries the four text margin numbers of a ResourceStyleData, all 0 unless set.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct ResourceTextMargin {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
};

}  // namespace quorvex
