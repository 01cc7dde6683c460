#pragma once

namespace quorvex {

// Answered by PlayerStateSystem.
struct PlayerStateGetSecretsRequest {};

}  // namespace quorvex
