#pragma once

namespace quorvex {

// Answered by AdSystem.
struct IsRewardAdAvailableRequest {};

}  // namespace quorvex
