#pragma once

#include "src/Data/TransitionAction.h"
#include "src/Data/TransitionType.h"

namespace quorvex {

// Answered by ScopeTransitionService.
struct TransitionScreenRequest {
    TransitionAction action{};
    TransitionType transitiontype{};
};

}  // namespace quorvex
