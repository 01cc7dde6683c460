/*
 * Returns a task that yields the AdResponse of the reward ad.
 */
#pragma once

#include "Data/AdResponse.h"
#include "platform/tasks/Task.h"

namespace quorvex {

struct ShowRewardAdTaskResponse {
    platform::Task<AdResponse> ShowRewardAdTask;
};

}  // namespace quorvex
