#pragma once

namespace quorvex {

// Answered by AdSystem.
struct AdSystemGetAdLoadingStateRequest {};

}  // namespace quorvex
