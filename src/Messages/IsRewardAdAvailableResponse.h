/*
 * Availability reply that reads as unavailable until a handler sets it.
 */
#pragma once

namespace quorvex {

struct IsRewardAdAvailableResponse {
    bool IsAvailable = false;
};

}  // namespace quorvex
