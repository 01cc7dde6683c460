/*
 * Names the stages of a shared resource reference, with fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class AsyncResourceReferenceState : int32_t {
    Pending = 0,
    Loading = 1,
    Available = 2,
    Faulted = 3,
    Unloading = 4,
    Removed = 5,
};

}  // namespace quorvex
