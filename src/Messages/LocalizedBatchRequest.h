#pragma once

#include <string>
#include <vector>

namespace quorvex {

// Answered by LocalizationService.
struct LocalizedBatchRequest {
    std::vector<std::string> keys;
};

}  // namespace quorvex
