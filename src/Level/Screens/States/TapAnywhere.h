#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Ends in the first later frame in which the primary pointer or the Escape (device back) key
// went down. Buttons are not asked: any touch on the screen counts.
platform::Task<> WaitForTapAnywhere(platform::CancellationToken cancellationToken);

}  // namespace quorvex
