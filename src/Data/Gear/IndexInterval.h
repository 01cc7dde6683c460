#pragma once

#include <cstdint>

namespace quorvex {

struct IndexInterval {
    int32_t firstIndex = 0;
    int32_t secondIndex = 0;
};

}  // namespace quorvex
