#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct FetchPlayerStateRequest {};

}  // namespace quorvex
