#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetResourcesRequest {};

}  // namespace quorvex
