#pragma once

#include <string>

namespace quorvex {

struct AttributionIdentifyRequest {
    std::string userId;
};

}  // namespace quorvex
