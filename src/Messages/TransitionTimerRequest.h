#pragma once

#include "Data/TransitionTimerAction.h"

namespace quorvex {

// Answered by ScopeTransitionService.
struct TransitionTimerRequest {
    TransitionTimerAction action{};
};

}  // namespace quorvex
