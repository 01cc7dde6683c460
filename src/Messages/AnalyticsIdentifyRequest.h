/*
 * Carries the user id as a string, empty until set.
 */
#pragma once

#include <string>

namespace quorvex {

struct AnalyticsIdentifyRequest {
    std::string userId;
};

}  // namespace quorvex
