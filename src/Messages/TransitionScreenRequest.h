#pragma once

#include "Data/TransitionAction.h"
#include "Data/TransitionType.h"

namespace quorvex {

// Answered by ScopeTransitionService.
struct TransitionScreenRequest {
    TransitionAction action{};
    TransitionType transitiontype{};
};

}  // namespace quorvex
