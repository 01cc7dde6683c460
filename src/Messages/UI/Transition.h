/*
 * Drives screen transitions and their timer through two request and response pairs. The screen
 * request is answered with a task to await, the timer request directly with values.
 */
#pragma once

#include "platform/compat/TimeSpan.h"
#include "platform/tasks/Task.h"

#include "Data/TransitionAction.h"
#include "Data/TransitionTimerAction.h"
#include "Data/TransitionType.h"

namespace quorvex {

// Answered by ScopeTransitionService.

struct TransitionScreenRequest {
    TransitionAction action{};
    TransitionType transitiontype{};
};

struct TransitionScreenResponse {
    platform::Task<> transitionTask;
};

struct TransitionTimerRequest {
    TransitionTimerAction action{};
};

struct TransitionTimerResponse {
    // Check this before using elapsed; it is false in an unfilled response.
    bool valid = false;
    bool interrupted = false;
    platform::TimeSpan elapsed;
};

}  // namespace quorvex
