#pragma once

#include "platform/tasks/Task.h"
#include "src/Data/AdResponse.h"

namespace quorvex {

struct ShowRewardAdTaskResponse {
    platform::Task<AdResponse> ShowRewardAdTask;
};

}  // namespace quorvex
