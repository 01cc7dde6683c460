#pragma once

#include <functional>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The gameplay delay of the scene parts that are not enemies (puddles, traps): sums the given
// gameplay delta from the frame of the call on, so a freeze (delta 0) holds it. A token already
// cancelled when checked ends it normally; one cancelled during a frame wait ends it as cancelled.
struct GameplayDelay {
    static platform::Task<> Seconds(std::function<float()> gameplayDeltaTime, float seconds,
                                    platform::CancellationToken token);
};

}  // namespace quorvex
