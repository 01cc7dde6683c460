#pragma once

#include <cstdint>
#include <vector>

namespace quorvex {

// A distribution of random reward amounts, keyed by its weight name.
struct RandomRewardDistributionData {
    // Percent of the range's maximum that one bucket stands for.
    int32_t step = 0;
    // The weight of bucket 0, 1, 2 ...
    std::vector<uint16_t> values;
};

}  // namespace quorvex
