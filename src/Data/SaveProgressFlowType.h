/*
 * Names the flows of saving progress, numbered 0 to 4, with Initial as the zero value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class SaveProgressFlowType : int32_t {
    Initial = 0,
    Recovery = 1,
    Migration = 2,
    Failure = 3,
    Reconnect = 4,
};

}  // namespace quorvex
